#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The one window. While it lives, its OpenGL ES 3.0 context is current and `screen` follows its size. The context has
/// neither depth nor multisampling, which the renderer's own targets bring.
class Window {
public:
    enum class Kind {
        Desktop,
        OffScreen,  ///< Needs no display and takes no input.
    };

    /// With no size, a desktop window is as large as suits the display and one off screen is 540 x 960.
    /// Raises std::runtime_error, in words for the player, when there is no display or no GL.
    explicit Window(Kind kind, Size size = Size{0}, const std::string& title = {});
    ~Window();

    /// Posts what the player has done since the last call to `input`.
    void pollEvents();
    /// The same, after sleeping until something happens or a moment has passed.
    void waitForEvents();
    /// Shows what was drawn. Off screen, it waits for the drawing to end.
    void present();

    /// By the close button, SIGINT or SIGTERM.
    bool isCloseRequested() const { return closeRequested_; }
    bool isMinimised() const { return minimised_; }
    /// Frames a second of the display that the window is on.
    int refreshRate() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void releasePointers();
    void keepOrientation();
    void measure();
    Size size() const;
    Vec2 toScreen(int x, int y) const;

    Kind kind_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool closeRequested_ = false, minimised_ = false;
    std::map<std::int64_t, int> fingers_;  ///< The system's id of each finger that is down, and ours.
    int lastFinger_ = 0;
};

}  // namespace engine
