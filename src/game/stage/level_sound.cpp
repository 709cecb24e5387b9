/*
 * Starts the clip first and then sets volume and pitch on the source that the call returns.
 */
#include "game/stage/level_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/template/services.h"

void playLevelSound(const engine::AudioClipRef& clip, float volume, float pitch) {
    if (!clip || !AudioManager::IsSoundEnable()) return;
    auto& source = AudioManager::PlayClipAtPoint(clip, engine::Camera::main()->object().position());
    source.setVolume(volume);
    source.setPitch(pitch);
}
