#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math.h"

/// What the player did. The window posts events, as does a play-through; each is seen during the next frame.
/// Positions are in screen units from the centre of the screen, y up.
namespace engine::input {

/// The mouse and every finger are pointers, each with its own id.
struct Pointer {
    enum class Kind { Down, Move, Up, Cancel };  ///< Cancel is a release that is no tap, as when focus is lost.
    Kind kind;
    int id = 0;
    Vec2 position{0};
};

struct Wheel {
    Vec2 position{0};
    Vec2 notches{0};  ///< Positive y is away from the player.
};

/// A key going down, named in lower case: "space", "c", "1", "backspace", "delete", "left", "home", "return".
struct Key {
    std::string name;
    bool control = false;
    bool repeated = false;
};

/// Typed text in UTF-8.
struct Typing {
    std::string text;
};

using Event = std::variant<Pointer, Wheel, Key, Typing>;

void post(Event event);
/// Cancels every pointer that is held down. Its own release may still follow, and then ends no press.
void cancelPointers();

/// Makes what was posted so far this frame's events. Called by the frame loop.
void beginFrame();
std::span<const Event> events();
bool keyWentDown(std::string_view name);

/// For something that comes between the player and the game. Making one cancels every pointer that is held down, and
/// while it lives keys and typing are dropped.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
};

}  // namespace engine::input
