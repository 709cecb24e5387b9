#pragma once

#include <memory>

#include "engine/action.h"
#include "engine/motion/curve.h"
#include "engine/scene/ref.h"

namespace engine {

/// Changes of one object, played one after another, forwards or backwards. Copies name the same tween.
///
///     pulse = engine::Tween(object()).scaleTo(Vec3(2), 0.15f).scaleTo(Vec3(1), 0.15f);
///     pulse.restart();
///
/// A new tween is paused. Each step starts from the value that it finds when it is first reached, and keeps that start.
/// While it plays it needs no owner; it stops when its object is destroyed. Of two that change one value, the one that
/// was set playing later wins. Playing, pausing or killing a tween that was never made does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(ObjectRef target);

    Tween& scaleTo(Vec3 scale, float seconds, Ease ease = Ease::Out);
    Tween& moveTo(Vec3 localPosition, float seconds, Ease ease = Ease::Out);
    /// Runs whenever the tween reaches its end going forwards.
    Tween& onComplete(Action action);

    /// These two go on from where the tween stands.
    void playForward();
    void playBackward();
    void restart();
    /// Back to the start, and paused.
    void rewind();
    /// Stops it for good, leaving the object as it is.
    void kill();

    /// Called by the frame loop.
    static void advanceAll();

    struct State;

private:
    void play(float direction);

    std::shared_ptr<State> state_;
};

}  // namespace engine
