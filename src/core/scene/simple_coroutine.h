#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

/// The everyday timed routines. Run a static one on a component of your own, or start one through an instance, which
/// can clear itself away afterwards. Every callback may be empty.
class SimpleCoroutine : public engine::Component {
public:
    using Action = engine::Action;
    using Routine = engine::Routine;
    using Condition = std::function<bool()>;
    using OnValue = std::function<void(float)>;
    using SpeedAt = std::function<float(float value)>;

    bool IsMineGameObject = false;
    bool AutoDestruct = false;

    static Routine DelayEnumerator(float seconds, Action finished = {});
    /// Takes its first step at once and one in each later frame; the last value reported is exactly `end`. Speeds are
    /// per second.
    static Routine MoveTowardsEnumerator(float start, float end, OnValue onValue, Action finished = {},
                                         float speed = 1);
    static Routine MoveTowardsEnumerator(float start, float end, OnValue onValue, Action finished, SpeedAt speedAt);
    /// In degrees, the short way round.
    static Routine MoveTowardsAngleEnumerator(float start, float end, OnValue onValue, Action finished = {},
                                              float speed = 1);
    static Routine WaitUntilEnumerator(Condition condition, Action finished = {});
    static Routine CallCoroutineForEveryFrameEnumerator(Condition shouldStop, Action everyFrame, Action finished = {});
    /// Eases towards `target` and ends on reaching 1, so the target must lie beyond that.
    static Routine LerpNormalizedEnumerator(OnValue onValue, Action finished, float speed, float start, float target);
    static Routine CoroutineEnumerator(Routine routine, Action finished = {});
    static Routine MergeSequence(std::vector<Routine> routines, Action finished = {}, float pause = 0);

    /// Without an object, it makes one of its own.
    static SimpleCoroutine& Create(engine::ObjectRef owner = {}, bool autoDestruct = true);

    void Delay(float seconds, Action finished = {});
    void WaitUntil(Condition condition, Action finished = {});
    void LerpNormalized(OnValue onValue, Action finished, float speed, float start, float target);
    void Coroutine(Routine routine, Action finished = {});
    void CallCoroutineForEveryFrame(Condition shouldStop, Action everyFrame, Action finished = {});
    void MoveTowards(float start, float end, OnValue onValue, Action finished = {}, float speed = 1);
    void MoveTowards(float start, float end, OnValue onValue, Action finished, SpeedAt speedAt);
    /// The speed is in units a second.
    void MoveTowards(engine::Vec3 start, engine::Vec3 end, std::function<void(engine::Vec3)> onValue,
                     Action finished = {}, float speed = 1);
    /// The rotations are blended straight; the speed is the share of the blend made in a second.
    void MoveTowards(engine::Quat start, engine::Quat end, std::function<void(engine::Quat)> onValue,
                     Action finished = {}, float speed = 1);
    void MoveTowardsAngle(float start, float end, OnValue onValue, Action finished = {}, float speed = 1);

    void FinishAndDestroy(const Action& finished = {});
    void StopCoroutineManually();

private:
    Action finishing(Action finished);
};
