#pragma once

#include "engine/action.h"

namespace bench {

struct Launch {
    double firstFrameMillis = 0;
    double peakMegabytes = 0;
};

/// Runs the program in a process of its own, so call it before this one has any threads. The program calls the action
/// that it is given as soon as it has drawn a frame. Raises when the program fails.
Launch measureLaunch(const std::function<void(const engine::Action& frameDrawn)>& program);

}  // namespace bench
