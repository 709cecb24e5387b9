/*
 * Finds the format and the samples in the bytes of a WAV file and decodes each frame only when it
 * is asked for. fromWav checks what frame and length rely on, so a clip it returns has a rate
 * above 0, one or two channels and at least one frame.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

/// The lowest byte comes first.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t number = 0;
    while (width-- > 0) number = number << 8 | std::uint8_t(bytes[at + width]);
    return number;
}

/// Empty when the file has no such chunk.
std::string_view chunk(std::string_view wav, std::string_view id) {
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::size_t size = numberAt(wav, at + 4, 4);
        if (wav.substr(at, 4) == id) return wav.substr(at + 8, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClipRef AudioClip::fromWav(std::string_view name, std::string_view wav) {
    auto clip = std::make_shared<AudioClip>();
    const std::string_view format = chunk(wav, "fmt ");
    if (format.size() >= 16 && numberAt(format, 0, 2) == 1 && numberAt(format, 14, 2) == 16) {
        clip->channels_ = int(numberAt(format, 2, 2));
        clip->rate_ = int(numberAt(format, 4, 4));
        clip->samples_ = chunk(wav, "data");
    }
    // A format refused above leaves channels_ at 0, so it must be tested before frameCount divides
    // by it.
    if (clip->channels_ < 1 || clip->channels_ > 2 || clip->rate_ <= 0 || clip->frameCount() == 0) {
        throw std::invalid_argument(fmt::format("The sound {} is no 16-bit PCM file of one or two channels", name));
    }
    return clip;
}

Vec2 AudioClip::frame(int index) const {
    const auto sample = [&](int channel) {
        return std::int16_t(numberAt(samples_, (index * channels_ + channel) * 2, 2));
    };
    // In a clip of one channel both sides read the same sample.
    return Vec2(sample(0), sample(channels_ - 1)) / 32768.f;
}

}  // namespace engine
