#pragma once

#include <memory>
#include <string_view>

#include "engine/math.h"

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<AudioClip>;

/// A recorded sound. It is played straight from the bytes it was made of, so it takes no memory of its own.
class AudioClip {
public:
    /// From a 16-bit PCM file of one or two channels; anything else raises an error that names it. `wav` must outlive
    /// the clip.
    static AudioClipRef fromWav(std::string_view name, std::string_view wav);

    /// In seconds.
    float length() const { return float(frameCount()) / float(rate_); }

    int rate() const { return rate_; }
    int frameCount() const { return int(samples_.size()) / (2 * channels_); }
    /// Left and right, from -1 to 1.
    Vec2 frame(int index) const;

private:
    std::string_view samples_;
    int rate_ = 0, channels_ = 0;
};

}  // namespace engine
