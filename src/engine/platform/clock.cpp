/*
 * Keeps the time of the frame, the time of play and a sorted list of pending timers. `beginFrame`
 * must come before `runDueTimers`, which relies on the new frame number. Wall time and ticks come
 * from the system's clocks until `simulate` is called, and from then on follow play time alone.
 */
#include "engine/platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace engine::clock {
namespace {

struct Timer {
    TimerId id;
    std::int64_t dueTicks;
    std::int64_t armedInFrame;
    Action action;
};

struct Simulation {
    std::int64_t startMillis;
    double startPlayTime;
};

float secondsOfFrame = 0;
double secondsOfPlay = 0;
std::int64_t frames = 0;
std::optional<Simulation> simulation;

/// In the order of their ends. Never destroyed, because static objects may cancel their timers as the program exits.
std::vector<Timer>& timers() {
    static auto* pending = new std::vector<Timer>;
    return *pending;
}

template <class Clock>
std::int64_t millisOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

/// The action leaves the list before it runs or dies, since either may arm and cancel other timers.
Action take(std::vector<Timer>::iterator timer) {
    Action action = std::move(timer->action);
    timers().erase(timer);
    return action;
}

}  // namespace

float frameTime() { return secondsOfFrame; }
double playTime() { return secondsOfPlay; }
std::int64_t frameCount() { return frames; }

std::int64_t unixMillis() {
    if (!simulation) return millisOf<std::chrono::system_clock>();
    // If 2.5 s have been played since a simulation started at 1000000, this gives 1002500.
    return simulation->startMillis + std::llround((secondsOfPlay - simulation->startPlayTime) * 1000);
}

// The steady clock does not jump when the system's time is set, so timers keep their delays.
std::int64_t ticks() { return simulation ? std::llround(secondsOfPlay * 1000) : millisOf<std::chrono::steady_clock>(); }

// Call it before arming timers: pending ones keep due ticks counted on the steady clock.
void simulate(std::int64_t startMillis) { simulation = {startMillis, secondsOfPlay}; }

TimerId after(std::int64_t millis, Action action) {
    // Ids start at 1 and are not reused, so an old id cannot cancel a newer timer.
    static std::uint64_t lastId = 0;
    const TimerId id{++lastId};
    const std::int64_t due = ticks() + millis;
    // Goes behind timers with the same end, so equal ones run in the order they were armed.
    timers().insert(std::ranges::upper_bound(timers(), due, {}, &Timer::dueTicks),
                    {id, due, frames, std::move(action)});
    return id;
}

bool cancel(TimerId timer) {
    const auto pending = std::ranges::find(timers(), timer, &Timer::id);
    if (pending == timers().end()) return false;
    take(pending);
    return true;
}

void beginFrame(double seconds) {
    ++frames;
    secondsOfPlay += seconds;
    setFrameTime(seconds);
}

// Changes what `frameTime` reports, but neither play time nor the frame count.
void setFrameTime(double seconds) { secondsOfFrame = float(seconds); }

void runDueTimers() {
    // `now` is read once, so slow actions do not make more timers due. A timer armed in this frame
    // waits for the next, even with a delay of 0, so one that arms itself again cannot hold the
    // loop.
    const auto isDue = [now = ticks()](const Timer& timer) {
        return timer.dueTicks <= now && timer.armedInFrame < frames;
    };
    // Searches from the front each time, because the action may have changed the list and left the
    // old iterator invalid.
    for (auto timer = std::ranges::find_if(timers(), isDue); timer != timers().end();
         timer = std::ranges::find_if(timers(), isDue)) {
        guarded(take(timer));
    }
}

}  // namespace engine::clock
