#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/action.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;

/// Behaviour attached to an object. Override the hooks that you need; an error ends only the hook that raised it.
///
/// A destroyed component that someone still holds (see `hold`) can be called as ever, but `object()` then raises.
class Component : public Entity, public std::enable_shared_from_this<Component> {
public:
    Object& object() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, awake and on an object that is active all the way up.
    bool isRunning() const { return running_; }

    /// Removes this component alone, at the end of the frame.
    void destroy();

    /// Runs the routine up to its first wait before returning. It ends when the object is deactivated or destroyed.
    /// One that was stopped goes on at once from where it stood. On an inactive object nothing starts, and an error is
    /// logged.
    Routine startRoutine(Routine routine);
    void stopRoutine(const Routine& routine);
    void stopAllRoutines();

    /// Runs the action after `seconds` unless this component is destroyed first, active or not.
    void invokeAfter(double seconds, Action action);

    /// A message from outside the engine to this component's object. Return true when the method is yours.
    virtual bool onMessage(std::string_view method, std::string_view argument);

protected:
    /// Once, when the object is first active. Its whole template or scene exists by then, with the fields set.
    virtual void onWake() {}
    virtual void onEnabled() {}
    /// Once, before the component's first frame.
    virtual void onStart() {}
    virtual void onDisabled() {}
    /// Only for a component that woke. Whatever is destroyed along with it can still be touched here.
    virtual void onDestroyed() {}

    /// A trigger on this object began to touch `other`, or the trigger `other` began to touch this object's collider.
    virtual void onTrigger(Collider& other);
    virtual void onPause(bool paused);

private:
    friend class Object;
    friend class World;
    friend class Routines;

    // The hooks of every frame. Reaching one of these empty forms takes the component off that hook's list.
    virtual void onFixedStep();
    virtual void onFrame();
    /// For what moves by itself (animators, particles): after routines and tweens, from the frame it is enabled in.
    virtual void onAnimate();
    virtual void onLateFrame();

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;  ///< Building order.
    unsigned idleHooks_ = 0;
    bool enabled_ = true, awake_ = false, started_ = false, running_ = false, dying_ = false;
};

/// Keeps a component's memory, for a callback that must still run after the component is destroyed:
/// `[self = engine::hold(this)] { self->finish(); }`. Never store the result where only the component's own end would
/// release it. A callback that should be skipped instead captures a Ref, or is made by `callback`.
template <class T>
std::shared_ptr<T> hold(T* component) {
    return std::shared_ptr<T>(component->shared_from_this(), component);
}

/// A method of a component as a callback that does nothing once the component is destroyed.
template <class T, class Method>
auto callback(T* component, Method method) {
    return [self = Ref<T>(component), method](auto&&... arguments) {
        if (self) (self.get()->*method)(arguments...);
    };
}

}  // namespace engine
