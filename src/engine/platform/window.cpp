/*
 * Opens the window and its OpenGL ES context through SDL and turns SDL's events into the engine's
 * input. The constructor brings up video, then the window, then the context, and the members die
 * in the reverse order. After that, pollEvents hands each queued event to `handle`, which posts it
 * to `input` or changes the window's own state. Pointer positions depend on the pixel size that
 * `measure` last gave to `screen`.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/desktop.h"
#include "engine/platform/screen.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, the tables that it holds would pass for leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine {
namespace {

using PointerKind = input::Pointer::Kind;

// Fingers are numbered from 1 by `++lastFinger_`, so 0 stays free for the mouse.
constexpr int mouseId = 0;
const Size plainSize{540, 960}, smallestSize{180, 320};

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
void chooseDesktopDriver() {
    // EGL is the native road to an OpenGL ES context. Through GLX, a driver that cannot load ends the program in X's
    // error handler before it can say so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (isSet("SDL_VIDEODRIVER")) return;
    const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

/// The screen's shape, nearly as high as the desktop allows.
Size sizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return plainSize;
    const float scale = 0.9f * std::min(float(usable.w) / screen::width, float(usable.h) / screen::height);
    // Whole units of 9 x 16 keep the shape exact. Where the height is the tighter side, 1080
    // usable rows give 972, which is 60 units and so 540 x 960.
    return glm::max(Size(9, 16) * int(screen::height * scale / 16), smallestSize);
}

void point(PointerKind kind, int id, Vec2 position) { input::post(input::Pointer{kind, id, position}); }

// Both Enter keys share the name of the main one. The cast is needed because tolower is undefined
// for negative values, which the bytes of a non-ASCII name can be.
std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

// Hints go first, because SDL reads the driver's name when video starts. The override priority
// puts `offscreen` ahead of an SDL_VIDEODRIVER in the environment.
Window::Video::Video(Kind kind) {
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers, SIGINT and SIGTERM do not turn into SDL_QUIT here.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        chooseDesktopDriver();
    }
    // Otherwise a touch would arrive twice, as a finger and as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("the display cannot be opened");
}

// `video_` is declared before `window_` and `context_`, so it is destroyed after them and SDL is
// still running when they are deleted.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(Kind kind, Size size, const std::string& title)
    : kind_(kind), video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    const bool onDesktop = kind == Kind::Desktop;
    if (size == Size{0}) size = onDesktop ? sizeForDisplay() : plainSize;

    // SDL picks the pixel format as it creates the window, so the attributes have to be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // With no window there is no context either, so the one check below covers both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3.0 is not available");

    if (onDesktop) {
        // SDL would enlarge a window that is below its minimum. One asked for at 100 x 200
        // therefore gets 100 x 200 as its minimum too.
        const Size smallest = glm::min(smallestSize, size);
        SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
        SDL_GL_SetSwapInterval(1);
        SDL_StartTextInput();
    }
    // A constructor that throws runs no ~Window, so this waits until `fail` can no longer be
    // reached.
    desktop::setConnected(onDesktop);
    measure();
}

Window::~Window() { desktop::setConnected(false); }

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::waitForEvents() {
    // A signal that lands on another thread does not end the wait, hence the limit.
    SDL_WaitEventTimeout(nullptr, 250);
    pollEvents();
}

void Window::present() { kind_ == Kind::Desktop ? SDL_GL_SwapWindow(window_.get()) : glFinish(); }

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_MOUSEMOTION: point(PointerKind::Move, mouseId, toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            point(event.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up, mouseId,
                  toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            input::post(input::Wheel{toScreen(event.wheel.mouseX, event.wheel.mouseY),
                                     {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_KEYDOWN:
            input::post(input::Key{.name = keyName(event.key.keysym.sym),
                                   .control = (event.key.keysym.mod & KMOD_CTRL) != 0,
                                   .repeated = event.key.repeat != 0});
            break;
        case SDL_TEXTINPUT: input::post(input::Typing{event.text.text}); break;
    }
}

void Window::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // RESIZED reports a change from outside, SIZE_CHANGED a change by a call as well. The size
        // that keepOrientation sets is thus measured without calling keepOrientation again.
        case SDL_WINDOWEVENT_RESIZED: keepOrientation(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: releasePointers(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            releasePointers();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
    }
}

void Window::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
    if (event.type == SDL_FINGERDOWN) fingers_[touch.fingerId] = ++lastFinger_;
    const auto finger = fingers_.find(touch.fingerId);
    // After releasePointers a finger may still be on the glass. Its moves and its release are
    // dropped until it touches anew.
    if (finger == fingers_.end()) return;

    // SDL gives touches as fractions of the window, unlike the mouse: 0.5 across 1080 pixels is
    // 540.
    const Vec2 position = screen::fromWindow(Vec2(touch.x, touch.y) * Vec2(screen::windowPixels()));
    if (event.type == SDL_FINGERUP) {
        point(PointerKind::Up, finger->second, position);
        fingers_.erase(finger);
    } else {
        point(event.type == SDL_FINGERDOWN ? PointerKind::Down : PointerKind::Move, finger->second, position);
    }
}

void Window::releasePointers() {
    input::cancelPointers();
    fingers_.clear();
}

/// A window that fills the desktop is let be, and gets bars at its sides.
void Window::keepOrientation() {
    if (screen::orientation() != screen::Orientation::Portrait) return;
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // Too wide a window becomes a square of its height: 1200 x 800 turns into 800 x 800.
    if (const Size now = size(); now.x > now.y) SDL_SetWindowSize(window_.get(), now.y, now.y);
}

void Window::measure() {
    Size pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    screen::fitInto(pixels);
}

/// In the desktop's own units, which on a dense display are larger than pixels.
Size Window::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

// Mouse positions come in desktop units. With 1080 pixels across a window 540 units wide, x = 270
// becomes 540 before `fromWindow` takes it.
Vec2 Window::toScreen(int x, int y) const {
    return screen::fromWindow(Vec2(x, y) * Vec2(screen::windowPixels()) / Vec2(size()));
}

}  // namespace engine
