#pragma once

#include <cstdint>

#include "engine/action.h"

/// The one clock. Nothing else reads the system's time, so a test can run an hour in seconds.
namespace engine::clock {

/// Seconds that this frame stands for; during a fixed step, the step's length.
float frameTime();
/// Seconds of play up to and including this frame.
double playTime();
std::int64_t frameCount();

/// The wall clock: milliseconds since 1970 UTC.
std::int64_t unixMillis();
/// Milliseconds on a steady counter with an arbitrary start.
std::int64_t ticks();

/// From here on the wall clock and the ticks move only with the frames, starting at `startMillis`.
void simulate(std::int64_t startMillis);

/// Names one wait. The default value names none.
enum class TimerId : std::uint64_t {};

/// Runs the action once, in the first later frame by which `millis` have passed on the tick counter.
TimerId after(std::int64_t millis, Action action);
/// True when the wait was still pending; its action will not run.
bool cancel(TimerId timer);

// For the frame loop

void beginFrame(double seconds);
void setFrameTime(double seconds);
void runDueTimers();

}  // namespace engine::clock
