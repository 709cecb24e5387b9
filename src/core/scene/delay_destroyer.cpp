/*
 * Works out a delay by the chosen type, waits that long and destroys the object. The delay is read
 * once, so later changes to the fields do not move the end.
 */
#include "core/scene/delay_destroyer.h"

#include "core/scene/simple_coroutine.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"

float DelayDestroyer::GetTime() const {
    switch (_type) {
        case Type::Custom: return _delay;
        case Type::Particle: return _particleSystem->duration;
        // A state of 2 seconds at speed 4 lasts 0.5 seconds.
        case Type::Animator: return _anim->currentState().length / _anim->currentState().speedMultiplier;
    }
    throw std::out_of_range("DelayDestroyer has no such type");
}

engine::Routine DelayDestroyer::destroyLater() {
    // By then an animator has entered the state whose length counts.
    co_await engine::endOfFrame();
    auto delay = SimpleCoroutine::DelayEnumerator(GetTime());
    co_await delay;
    object().destroy();
}
