#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, the same from anywhere in the scene. Volume, pitch and muting act at once on all that it is playing,
/// and all of that ends when it is disabled or destroyed.
class AudioSource : public Component {
public:
    /// Both are read by `play`.
    AudioClipRef clip;
    bool loop = false;

    /// Starts `clip` from its beginning, in place of what `play` started before. Without a clip it only stops that.
    void play();
    /// Plays a clip once, on top of whatever is sounding. A missing clip is a warning.
    void playOneShot(const AudioClipRef& sound);

    /// 0 to 1.
    void setVolume(float volume);
    /// The speed of playing: 2 is an octave up.
    void setPitch(float pitch);
    /// A muted source plays on unheard.
    bool isMuted() const { return controls_->muted; }
    void setMuted(bool muted) { controls_->muted = muted; }

protected:
    void onDisabled() override;

private:
    std::shared_ptr<mixer::Controls> controls_ = std::make_shared<mixer::Controls>();
};

}  // namespace engine
