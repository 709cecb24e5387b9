/*
 * Keeps one list of voices, which start and the stops change and mix plays from, all under one
 * lock as they run on different threads. A stop only marks a voice; mix then fades it out. The sum
 * of the voices goes through a limiter, whose gain carries over from one call to the next.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace engine::mixer {
namespace {

constexpr int mostOfOneClip = 8;
constexpr std::size_t mostVoices = 64;
/// A change of volume from nothing to full is spread over 20 ms.
constexpr float gainStep = 1 / (0.02f * rate);
/// The limiter holds the sum under this, and lets go again over about a fifth of a second.
constexpr float ceiling = 0.95f, limiterRelease = 1 / (0.2f * rate);

struct Voice {
    AudioClipRef clip;
    std::shared_ptr<const Controls> controls;
    Role role;
    double position = 0;  ///< In frames of the clip.
    float gain = 0;
    bool isStopping = false;

    float wantedGain() const { return isStopping || controls->muted ? 0 : controls->volume.load(); }
    // A looping voice wraps its position, so it is over only once stopped and faded out.
    bool isOver() const { return position >= clip->frameCount() || (isStopping && gain == 0); }

    void addTo(std::span<Vec2> frames) {
        const int count = clip->frameCount();
        const bool loops = role == Role::LoopingTrack;
        // A clip of 16000 frames a second at pitch 1 moves on by half a frame, and lerp fills in
        // between.
        const double step = double(controls->pitch) * clip->rate() / rate;
        const float wanted = wantedGain();
        // A new voice starts at its wanted gain at once; only later changes are faded.
        if (position == 0) gain = wanted;
        for (Vec2& frame : frames) {
            if (position >= count) return;
            // The last frame blends into the first in a loop, and into itself otherwise.
            const int index = int(position), next = loops ? (index + 1) % count : std::min(index + 1, count - 1);
            gain = moveTowards(gain, wanted, gainStep);
            frame += lerp(clip->frame(index), clip->frame(next), float(position - index)) * gain;
            position += step;
            if (loops && position >= count) position = std::fmod(position, count);
        }
    }
};

std::mutex voicesLock;
std::vector<Voice> voices;  // Oldest first.
float limiterGain = 1;

void makeRoomFor(const AudioClipRef& clip) {
    const auto isCopy = [&](const Voice& voice) {
        return voice.clip == clip && voice.role == Role::OneShot && !voice.isStopping;
    };
    // The ninth copy makes the oldest one fade out.
    if (std::ranges::count_if(voices, isCopy) >= mostOfOneClip) std::ranges::find_if(voices, isCopy)->isStopping = true;
    std::erase_if(voices, [](const Voice& voice) { return voice.isOver(); });
    if (voices.size() < mostVoices) return;
    // Relies on the order of Role and of the list: the oldest one-shot goes first, then tracks,
    // and looping tracks last.
    voices.erase(std::ranges::min_element(voices, {}, [](const Voice& voice) { return voice.role; }));
}

void stop(const Controls& controls, bool oneShotsToo) {
    const std::scoped_lock lock(voicesLock);
    for (Voice& voice : voices) {
        if (voice.controls.get() == &controls && (oneShotsToo || voice.role != Role::OneShot)) voice.isStopping = true;
    }
}

void limit(Vec2& frame) {
    const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
    limiterGain += (1 - limiterGain) * limiterRelease;
    // Cuts at once but recovers slowly: from a gain of 1, a peak of 1.9 brings it down to 0.5.
    if (peak * limiterGain > ceiling) limiterGain = ceiling / peak;
    frame *= limiterGain;
}

}  // namespace

void start(AudioClipRef clip, std::shared_ptr<const Controls> controls, Role role) {
    const std::scoped_lock lock(voicesLock);
    makeRoomFor(clip);
    voices.push_back({std::move(clip), std::move(controls), role});
}

void stopTrack(const Controls& controls) { stop(controls, false); }
void stopAll(const Controls& controls) { stop(controls, true); }

void mix(std::span<Vec2> frames) {
    std::ranges::fill(frames, Vec2(0));
    const std::scoped_lock lock(voicesLock);
    for (Voice& voice : voices) voice.addTo(frames);
    std::erase_if(voices, [](const Voice& voice) { return voice.isOver(); });
    std::ranges::for_each(frames, limit);
}

}  // namespace engine::mixer
