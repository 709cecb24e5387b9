/*
 * Drives waits, moving values and chained routines with coroutines that report through callbacks.
 * The static enumerators hold the loops and know nothing of a component. The instance methods
 * start them with the finished action wrapped by `finishing`, so that a routine's end passes
 * through FinishAndDestroy. With AutoDestruct set, that removes the whole object if Create made
 * it, or else the component alone.
 */
#include "core/scene/simple_coroutine.h"

#include <cmath>

#include "engine/platform/clock.h"

using engine::Routine;
using engine::clock::frameTime;

namespace {

void callIfGiven(const auto& callback, auto... arguments) {
    if (callback) callback(arguments...);
}

// Turns a share from 0 to 1 into a value between the two ends. The lambda copies its captures,
// because it is still called in later frames.
template <class Value>
SimpleCoroutine::OnValue blending(Value start, Value end, std::function<void(Value)> onValue) {
    return [=](float t) { callIfGiven(onValue, engine::lerp(start, end, t)); };
}

}  // namespace

Routine SimpleCoroutine::DelayEnumerator(float seconds, Action finished) {
    co_await engine::seconds(seconds);
    callIfGiven(finished);
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue onValue, Action finished, float speed) {
    return MoveTowardsEnumerator(start, end, std::move(onValue), std::move(finished), [speed](float) { return speed; });
}

Routine SimpleCoroutine::MoveTowardsEnumerator(float start, float end, OnValue onValue, Action finished,
                                               SpeedAt speedAt) {
    // With `start` equal to `end` the loop is skipped: no value is reported and `finished` runs
    // straight away.
    for (float value = start; value != end;) {
        value = engine::moveTowards(value, end, (speedAt ? speedAt(value) : 1) * frameTime());
        callIfGiven(onValue, value);
        // No frame is waited for after the last step, so `finished` runs in the same frame as the
        // final value.
        if (value != end) co_await engine::nextFrame();
    }
    callIfGiven(finished);
}

Routine SimpleCoroutine::MoveTowardsAngleEnumerator(float start, float end, OnValue onValue, Action finished,
                                                    float speed) {
    // The remainder brings the turn into -180 to 180. From 350 to 10 the difference is -340, which
    // becomes 20, so the value climbs to 370 instead of falling through 340 degrees.
    const float nearestEnd = start + std::remainder(end - start, 360.f);
    // Values on the way may pass 360, but the last is reported as the caller's own `end`: 10 in
    // that example, not 370.
    const auto report = [=](float angle) { callIfGiven(onValue, angle == nearestEnd ? end : angle); };
    return MoveTowardsEnumerator(start, nearestEnd, report, std::move(finished), speed);
}

Routine SimpleCoroutine::WaitUntilEnumerator(Condition condition, Action finished) {
    while (!condition()) co_await engine::nextFrame();
    callIfGiven(finished);
}

Routine SimpleCoroutine::CallCoroutineForEveryFrameEnumerator(Condition shouldStop, Action everyFrame,
                                                              Action finished) {
    if (!shouldStop) throw std::invalid_argument("Terminate Action important to Call this Coroutine");
    while (!shouldStop()) {
        callIfGiven(everyFrame);
        co_await engine::nextFrame();
    }
    callIfGiven(finished);
}

Routine SimpleCoroutine::LerpNormalizedEnumerator(OnValue onValue, Action finished, float speed, float start,
                                                  float target) {
    // Each frame covers a share of the distance still left, so the steps shrink. From 0 to 1.2
    // with a share of 0.5 the value goes 0.6, 0.9, 1.05; the last ends the loop and is reported as
    // 1.
    for (float value = start; (value = engine::lerp(value, target, speed * frameTime())) < 1;) {
        callIfGiven(onValue, value);
        co_await engine::nextFrame();
    }
    callIfGiven(onValue, 1.f);
    callIfGiven(finished);
}

Routine SimpleCoroutine::CoroutineEnumerator(Routine routine, Action finished) {
    co_await routine;
    callIfGiven(finished);
}

Routine SimpleCoroutine::MergeSequence(std::vector<Routine> routines, Action finished, float pause) {
    for (Routine& routine : routines) {
        co_await routine;
        // The pause also follows the last routine and so delays `finished`.
        co_await engine::seconds(pause);
    }
    callIfGiven(finished);
}

SimpleCoroutine& SimpleCoroutine::Create(engine::ObjectRef owner, bool autoDestruct) {
    auto& runner = (owner ? owner : engine::Object::create("SimpleCoroutine"))->add<SimpleCoroutine>();
    runner.IsMineGameObject = !owner;
    runner.AutoDestruct = autoDestruct;
    return runner;
}

void SimpleCoroutine::Delay(float seconds, Action finished) {
    startRoutine(DelayEnumerator(seconds, finishing(finished)));
}

void SimpleCoroutine::WaitUntil(Condition condition, Action finished) {
    startRoutine(WaitUntilEnumerator(condition, finishing(finished)));
}

void SimpleCoroutine::LerpNormalized(OnValue onValue, Action finished, float speed, float start, float target) {
    startRoutine(LerpNormalizedEnumerator(onValue, finishing(finished), speed, start, target));
}

void SimpleCoroutine::Coroutine(Routine routine, Action finished) {
    startRoutine(CoroutineEnumerator(routine, finishing(finished)));
}

void SimpleCoroutine::CallCoroutineForEveryFrame(Condition shouldStop, Action everyFrame, Action finished) {
    startRoutine(CallCoroutineForEveryFrameEnumerator(shouldStop, everyFrame, finishing(finished)));
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue onValue, Action finished, float speed) {
    startRoutine(MoveTowardsEnumerator(start, end, onValue, finishing(finished), speed));
}

void SimpleCoroutine::MoveTowards(float start, float end, OnValue onValue, Action finished, SpeedAt speedAt) {
    startRoutine(MoveTowardsEnumerator(start, end, onValue, finishing(finished), speedAt));
}

void SimpleCoroutine::MoveTowards(engine::Vec3 start, engine::Vec3 end, std::function<void(engine::Vec3)> onValue,
                                  Action finished, float speed) {
    // Changes units per second into shares per second: over a distance of 10, a speed of 5 becomes
    // 0.5 and takes two seconds. At distance 0 the move starts at its end, which avoids the
    // division and finishes without calling `onValue`.
    const float distance = glm::distance(start, end);
    // `finished` is passed on unwrapped, because the overload called here wraps it; otherwise
    // FinishAndDestroy would run twice.
    MoveTowards(distance > 0 ? 0.f : 1.f, 1.f, blending(start, end, onValue), finished,
                distance > 0 ? speed / distance : speed);
}

void SimpleCoroutine::MoveTowards(engine::Quat start, engine::Quat end, std::function<void(engine::Quat)> onValue,
                                  Action finished, float speed) {
    const auto turn = [=](float t) { callIfGiven(onValue, engine::nlerp(start, end, t)); };
    MoveTowards(0.f, 1.f, turn, finished, speed);
}

void SimpleCoroutine::MoveTowardsAngle(float start, float end, OnValue onValue, Action finished, float speed) {
    startRoutine(MoveTowardsAngleEnumerator(start, end, onValue, finishing(finished), speed));
}

engine::Action SimpleCoroutine::finishing(Action finished) {
    return [this, finished = std::move(finished)] { FinishAndDestroy(finished); };
}

void SimpleCoroutine::FinishAndDestroy(const Action& finished) {
    callIfGiven(finished);
    // The callback may already have destroyed this component, hence the check after it.
    if (AutoDestruct && !isDestroyed()) IsMineGameObject ? object().destroy() : destroy();
}

void SimpleCoroutine::StopCoroutineManually() {
    stopAllRoutines();
    // No action is passed, so the finished callbacks of the stopped routines do not run.
    FinishAndDestroy();
}
