#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {

double FramePacer::awaitFrame(int framesPerSecond) {
    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    // Counting from when this frame was due keeps the rate exact, but lost time is never made up for in a rush.
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
    return std::min(std::chrono::duration<double>(now - std::exchange(last_, now)).count(), longestFrame);
}

}  // namespace app
