/*
 * Turns waits and gestures into frames of the game. Each gesture posts its events and runs a frame
 * after each, so the game has had the chance to react when the call returns. All frames go through
 * step and the installed runner, which the whole program shares along with the state of the firing
 * finger.
 */
#include "drive/hands.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/frame.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

namespace drive {
namespace {

namespace input = engine::input;
using Kind = input::Pointer::Kind;
using support::frameSeconds;

/// Two pointers, so that a script can tap while it holds fire.
constexpr int tappingFinger = 0, firingFinger = 1;

engine::Action frameRunner = [] { engine::runFrame(frameSeconds); };
bool isPressed = false;

void act(input::Event event) {
    input::post(std::move(event));
    step();
}

void setPressed(bool pressed) {
    // A repeated press posts nothing and runs no frame, so callers cannot count on time passing.
    if (std::exchange(isPressed, pressed) == pressed) return;
    act(input::Pointer{pressed ? Kind::Down : Kind::Up, firingFinger, playArea});
}

engine::Vec2 centreOf(std::string_view name) { return engine::screenRect(visible(name)).centre(); }

// Rounds to the nearest frame; less than half a frame becomes no frame at all.
long framesIn(double seconds) { return std::lround(seconds / frameSeconds); }

}  // namespace

void setFrameRunner(engine::Action runFrame) { frameRunner = std::move(runFrame); }

void step() { frameRunner(); }

void wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) step();
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after each one: time for two frames means
    // three tests, and zero seconds still means one.
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void until(std::string_view name, double seconds) {
    if (waitUntil([&] { return isVisible(name); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} did not appear within {} s", name, seconds));
}

void gone(std::string_view name, double seconds) {
    if (waitUntil([&] { return !isVisible(name); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} is still visible after {} s", name, seconds));
}

void tap(std::string_view name) { tapAt(centreOf(name)); }

void tapAt(engine::Vec2 point) {
    // Down and up go into separate frames, both at the point found before the first.
    for (Kind kind : {Kind::Down, Kind::Up}) act(input::Pointer{kind, tappingFinger, point});
}

void press() { setPressed(true); }
void release() { setPressed(false); }

void scroll(std::string_view name, float notches) { act(input::Wheel{centreOf(name), {0, -notches}}); }

void type(std::string_view text) { act(input::Typing{std::string(text)}); }

void key(std::string_view name) {
    constexpr std::string_view control = "ctrl+";
    const bool withControl = name.starts_with(control);
    // "ctrl+v" becomes the key "v" with control held.
    act(input::Key{.name = std::string(name.substr(withControl ? control.size() : 0)), .control = withControl});
}

}  // namespace drive
