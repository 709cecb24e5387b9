#include "engine/audio/speaker.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/audio/mixer.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

/// With no sound card ALSA prints a page of complaints to stderr; one line in the log says as much.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Hush {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Hush::ignore);
    }
}

void fill(void*, Uint8* bytes, int size) { mixer::mix({reinterpret_cast<Vec2*>(bytes), size / sizeof(Vec2)}); }

SDL_AudioDeviceID openDevice() {
    hushAlsa();
    const SDL_AudioSpec format{
        .freq = mixer::rate, .format = AUDIO_F32SYS, .channels = 2, .samples = 512, .callback = fill};
    const SDL_AudioDeviceID device =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (device == 0) {
        log::warning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
    } else {
        SDL_PauseAudioDevice(device, 0);
    }
    SDL_TLSCleanup();  // SDL did not start this thread, and would not free what it keeps for it.
    return device;
}

}  // namespace

Speaker::Speaker() : device_(std::async(std::launch::async, openDevice)) {}

Speaker::~Speaker() {
    if (device_.get() != 0) SDL_CloseAudioDevice(device_.get());
}

void Speaker::setPaused(bool paused) {
    if (device_.get() != 0) SDL_PauseAudioDevice(device_.get(), paused);
}

}  // namespace engine
