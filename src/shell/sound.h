#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

/// Plays the short effects. Its object needs an audio source. Until one has started, an effect is simply not heard.
class SoundContrl : public engine::Component {
public:
    /// The source of the effect player that started last.
    static inline engine::Ref<engine::AudioSource> SoundPlayer;

    /// Plays "Music/" + name on top of whatever is sounding, when the player has effects switched on.
    static void playEffect(std::string_view name, float volume);
    /// By its full resource name, whatever the settings.
    static void PlaySound(std::string_view name, float volume);

protected:
    void onStart() override;
};

/// Plays the music. Its object needs an audio source, whose own setting says whether a track loops.
class BGMContrl : public engine::Component {
public:
    /// The source of the music player that started last.
    static inline engine::Ref<engine::AudioSource> MusicPlayer;

    /// Starts "Music/" + name, muted unless the player has music switched on.
    static void playBgm(std::string_view name, float volume);
    /// By its full resource name, muted or not as before.
    static void PlayMusic(std::string_view name, float volume);

    /// These only mute and unmute: the track runs on meanwhile.
    static void pauseMusic();
    static void resumeMusic();
    static void resume();

protected:
    void onStart() override;
};
