#pragma once

#include <cstdint>
#include <future>

namespace engine {

/// While it lives, the mixer is heard on the desktop's sound device. The device opens in the background, since that can
/// take a while; when there is none, the program runs silent. Make it after the window and end it before.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Every sound stands still while paused.
    void setPaused(bool paused);

private:
    std::shared_future<std::uint32_t> device_;  ///< 0 for none.
};

}  // namespace engine
