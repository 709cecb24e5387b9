/*
 * Draws a signed speed once on waking and turns the object by it each frame.
 */
#include "game/fx/rotate_anim.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"

void RotateAnim::onWake() {
    // The two bounds may come in either order.
    const auto [slowest, fastest] = std::minmax(_minAndMaxMag.x, _minAndMaxMag.y);
    const float speed = engine::chance().between(slowest, fastest);
    const bool reversed = _direction == Direction::AntiClockwise ||
                          (_direction == Direction::Random && engine::chance().fraction() <= 0.5);
    // Negating a speed that is already negative makes it positive.
    turnsPerSecond_ = reversed ? -speed : speed;
}

void RotateAnim::onFrame() { object().rotate(_axis, turnsPerSecond_ * 360 * engine::clock::frameTime()); }
