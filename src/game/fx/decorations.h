#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

// Small components that move or colour the decoration that carries them.

/// Slides the texture of the mesh on its object.
class ScrollMaterialOffset : public engine::Component {
public:
    engine::Vec2 _direction{0};
    float _speed = 0;

protected:
    void onWake() override;

private:
    void onFrame() override;
};

/// Swings its object to and fro about the place where it started.
class RepeatMovement : public engine::Component {
public:
    float _speed = 0;  ///< 1 is 360 radians a second.
    float _amplitude = 0;
    engine::Vec3 _direction = engine::upAxis;

protected:
    void onStart() override { start_ = object().position(); }

private:
    void onFrame() override;

    engine::Vec3 start_{0};
    double phase_ = 0;
};

/// Has the animator on its object pick one of several variants.
class RandomAnim : public engine::Component {
public:
    int _randCount = 5;
    std::string _name = "Random";

protected:
    void onStart() override;
};

/// Follows another object at a fixed offset.
class Flower : public engine::Component {
public:
    engine::ObjectRef _target;
    engine::Vec3 _offset{0};

private:
    void onFixedStep() override { object().setPosition(_target->position() + _offset); }
};

/// The start colour of some particle systems, as one value. White when there are none.
class BallParticleEffect : public engine::Component {
public:
    using Systems = std::vector<engine::Ref<engine::ParticleSystem>>;

    Systems _colorParticles;

    engine::Color Color() const { return colorOf(_colorParticles); }
    void setColor(engine::Color color) { paint(_colorParticles, color); }

protected:
    static engine::Color colorOf(const Systems& systems);
    static void paint(const Systems& systems, engine::Color color);
};

class BallParticleColorChangeEffect : public BallParticleEffect {
public:
    Systems _oldColorParticles;

    engine::Color OldColor() const { return colorOf(_oldColorParticles); }
    void setOldColor(engine::Color color) { paint(_oldColorParticles, color); }
};

/// These two only mark their objects.
class GradientTest : public engine::Component {};
class Splash : public engine::Component {};
