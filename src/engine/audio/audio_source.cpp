/*
 * Turns calls into voices of the mixer, which all share this source's Controls; that is how a
 * later change or stop finds them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

void AudioSource::play() {
    // Must come before the start, or it would stop the new voice too.
    mixer::stopTrack(*controls_);
    if (clip && isRunning()) mixer::start(clip, controls_, loop ? mixer::Role::LoopingTrack : mixer::Role::Track);
}

void AudioSource::playOneShot(const AudioClipRef& sound) {
    if (!sound) return log::warning("There is no clip to play");
    if (isRunning()) mixer::start(sound, controls_, mixer::Role::OneShot);
}

void AudioSource::setVolume(float volume) { controls_->volume = std::clamp(volume, 0.f, 1.f); }
void AudioSource::setPitch(float pitch) { controls_->pitch = std::clamp(pitch, 0.f, 4.f); }

void AudioSource::onDisabled() { mixer::stopAll(*controls_); }

}  // namespace engine
