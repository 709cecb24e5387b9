#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"

/// Tests have no speaker: sound moves on only as they listen to it.
namespace support {

inline std::vector<engine::Vec2> listen(double seconds) {
    std::vector<engine::Vec2> frames(std::size_t(std::lround(seconds * engine::mixer::rate)));
    engine::mixer::mix(frames);
    return frames;
}

inline float peakOf(std::span<const engine::Vec2> frames) {
    float peak = 0;
    for (engine::Vec2 frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

}  // namespace support
