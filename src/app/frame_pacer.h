#pragma once

#include <chrono>

namespace app {

/// Holds frames to a steady rate in real time.
class FramePacer {
public:
    /// After a longer stall the game slows down rather than leaps ahead.
    static constexpr double longestFrame = 0.1;

    /// Sleeps until the next frame is due, and returns the seconds of play that it stands for.
    double awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now(), last_ = due_;
};

}  // namespace app
