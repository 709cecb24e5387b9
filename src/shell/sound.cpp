/*
 * Plays effects and music through the sources that the two components register when they start.
 * playEffect and playBgm put "Music/" before the name and consult the settings; PlaySound and
 * PlayMusic take a full name and skip them. A switched-off effect is not played at all, while
 * switched-off music runs muted, so resuming only has to unmute it.
 */
#include "shell/sound.h"

#include "core/utils.h"
#include "data/game_data.h"
#include "engine/scene/resources.h"

namespace {

bool isSwitchedOn(const char* name) {
    const Json switches = Utils::getDictionaryFrom(GameData::Info["musicSetting"]);
    // A name missing from the settings counts as off, and so does a value other than 1.
    return switches.contains(name) && switches[name] == 1;
}

std::string resourceName(std::string_view name) { return "Music/" + std::string(name); }

void loadInto(engine::AudioSource& player, std::string_view name, float volume) {
    player.clip = engine::resources::load<engine::AudioClip>(name);
    player.setVolume(volume);
}

void muteMusic(bool muted) {
    if (BGMContrl::MusicPlayer) BGMContrl::MusicPlayer->setMuted(muted);
}

}  // namespace

void SoundContrl::onStart() { SoundPlayer = object().get<engine::AudioSource>(); }

void SoundContrl::playEffect(std::string_view name, float volume) {
    if (isSwitchedOn("eff")) PlaySound(resourceName(name), volume);
}

void SoundContrl::PlaySound(std::string_view name, float volume) {
    if (!SoundPlayer) return;
    loadInto(*SoundPlayer, name, volume);
    SoundPlayer->playOneShot(SoundPlayer->clip);
}

void BGMContrl::onStart() { MusicPlayer = object().get<engine::AudioSource>(); }

void BGMContrl::playBgm(std::string_view name, float volume) {
    // Set before the track starts, so that switched-off music is not heard even briefly.
    muteMusic(!isSwitchedOn("bgm"));
    PlayMusic(resourceName(name), volume);
}

void BGMContrl::PlayMusic(std::string_view name, float volume) {
    if (!MusicPlayer) return;
    loadInto(*MusicPlayer, name, volume);
    MusicPlayer->play();
}

void BGMContrl::pauseMusic() { muteMusic(true); }
void BGMContrl::resumeMusic() { resume(); }
void BGMContrl::resume() { muteMusic(false); }
