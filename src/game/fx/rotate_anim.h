#pragma once

#include "engine/scene/object.h"

/// Spins its object about an axis of the world, at a speed that is drawn when it wakes.
class RotateAnim : public engine::Component {
public:
    enum class Direction { Clockwise, AntiClockwise, Random };

    engine::Vec3 _axis = engine::upAxis;
    Direction _direction = Direction::Random;
    engine::Vec2 _minAndMaxMag{-0.25f, 0.25f};  ///< Turns a second.

protected:
    void onWake() override;

private:
    void onFrame() override;

    float turnsPerSecond_ = 0;
};
