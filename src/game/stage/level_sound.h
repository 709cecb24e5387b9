#pragma once

#include "engine/audio/audio_clip.h"

/// Plays a clip at the main camera, when there is a clip and `AudioManager` has sound switched on.
void playLevelSound(const engine::AudioClipRef& clip, float volume, float pitch = 1);
