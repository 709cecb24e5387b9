/*
 * Moves, animates and colours decorations, by frame time where the motion is continuous.
 */
#include "game/fx/decorations.h"

#include <cmath>

#include "engine/motion/animator.h"
#include "engine/platform/clock.h"
#include "engine/render/particles.h"

using engine::clock::frameTime;

void ScrollMaterialOffset::onWake() {
    // A zero vector has no length to divide by, so it stays zero and the texture stands still.
    if (_direction != engine::Vec2(0)) _direction = glm::normalize(_direction);
}

void ScrollMaterialOffset::onFrame() {
    object().get<engine::MeshRenderer>().material.textureOffset += _direction * _speed * frameTime();
}

void RepeatMovement::onFrame() {
    // Summing the phase lets the speed change without a jump.
    phase_ += _speed * 360 * frameTime();
    // Measured from the start each time, so errors do not pile up.
    object().setPosition(start_ + _direction * float(std::sin(phase_) * _amplitude));
}

void RandomAnim::onStart() {
    object().get<engine::Animator>().setInteger(_name, engine::chance().below(0, _randCount));
}

engine::Color BallParticleEffect::colorOf(const Systems& systems) {
    return systems.empty() ? engine::Color{} : systems.front()->startColor;
}

void BallParticleEffect::paint(const Systems& systems, engine::Color color) {
    for (const auto& system : systems) system->startColor = color;
}
