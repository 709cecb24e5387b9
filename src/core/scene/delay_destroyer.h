#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// Destroys its object some time after it starts: a set time, or the length of an effect.
class DelayDestroyer : public engine::Component {
public:
    enum class Type { Custom, Particle, Animator };

    Type _type = Type::Custom;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _delay = 0;
    engine::Ref<engine::Animator> _anim;

    float GetTime() const;

protected:
    void onStart() override { startRoutine(destroyLater()); }

private:
    engine::Routine destroyLater();
};
