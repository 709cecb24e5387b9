/*
 * Links a component to what runs it: World for enabling, destruction and hooks, Routines for its
 * routines, the clock for delays. The virtual methods here are the defaults for components that do
 * not override them; those of the four recurring hooks also tell World that the hook is idle.
 */
#include "engine/scene/component.h"

#include <cmath>

#include "engine/platform/clock.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace engine {

void throwMissing(bool destroyed) {
    throw MissingObject(destroyed ? "An object or component was used after it was destroyed"
                                  : "An object or component that was never set was used");
}

Object& Component::object() const {
    if (!object_) throwMissing(isDestroyed());
    return *object_;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component is attached there is no object, and the flag alone is kept.
    if (object_) World::get().refresh(*this);
}

void Component::destroy() { World::get().doom(*this); }

Routine Component::startRoutine(Routine routine) {
    Routines::start(routine, *this);
    return routine;
}

void Component::stopRoutine(const Routine& routine) { Routines::stop(routine); }
void Component::stopAllRoutines() { Routines::stopAllOf(*this); }

void Component::invokeAfter(double seconds, Action action) {
    // Rounded to whole milliseconds, so 0.0004 seconds becomes 0. The Ref is checked when the time
    // comes, not now.
    clock::after(std::llround(seconds * 1000), [self = Ref(this), action = std::move(action)] {
        if (self) action();
    });
}

bool Component::onMessage(std::string_view, std::string_view) { return false; }
void Component::onTrigger(Collider&) {}
void Component::onPause(bool) {}

void Component::onFixedStep() { World::markIdle(*this, World::Hook::FixedStep); }
void Component::onFrame() { World::markIdle(*this, World::Hook::Frame); }
void Component::onAnimate() { World::markIdle(*this, World::Hook::Animate); }
void Component::onLateFrame() { World::markIdle(*this, World::Hook::LateFrame); }

}  // namespace engine
