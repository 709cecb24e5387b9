#pragma once

#include <functional>
#include <string_view>

#include "engine/action.h"
#include "engine/math.h"
#include "support/frames.h"

/// What a player can do: wait, and post the input that a window would. Each call runs the frames that it takes. Names
/// are those of sight.h, and one that is not visible raises.
namespace drive {

/// Where `press` puts the finger.
inline const engine::Vec2 playArea{0, -120};

/// How one frame is run from here on. Until this is called, it is a bare frame of the engine.
void setFrameRunner(engine::Action runFrame);

void step();
void wait(double seconds);
/// Runs frames until the condition holds; false when it still does not after `seconds`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
/// Until the object is visible, or no longer. Both raise when the time runs out.
void until(std::string_view name, double seconds = 30);
void gone(std::string_view name, double seconds = 30);

/// Down and up at the object's centre, so whatever covers it takes the tap.
void tap(std::string_view name);
void tapAt(engine::Vec2 point);
/// A finger goes down on the play area, or comes up. Neither does anything when the finger is already there.
void press();
void release();
/// Turns the wheel over the object; positive notches go down a list.
void scroll(std::string_view name, float notches);

void type(std::string_view text);
/// "space", "backspace", "ctrl+v".
void key(std::string_view name);

}  // namespace drive
