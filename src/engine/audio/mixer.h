#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

/// Adds up everything that is sounding. Sources feed it on the main thread and the speaker drains it on its own.
/// With no speaker nothing moves on, and old one-shots simply give way to new ones.
namespace engine::mixer {

inline constexpr int rate = 32000;

/// What a source shares with the voices that it started.
struct Controls {
    std::atomic<float> volume = 1, pitch = 1;
    std::atomic<bool> muted = false;
};

enum class Role { OneShot, Track, LoopingTrack };

void start(AudioClipRef clip, std::shared_ptr<const Controls> controls, Role role);
/// Stopping fades out over a few milliseconds, so that it never clicks.
void stopTrack(const Controls& controls);
void stopAll(const Controls& controls);

/// Fills `frames` with the next stretch of sound, left and right. However much is playing, it stays within -1 to 1.
void mix(std::span<Vec2> frames);

}  // namespace engine::mixer
