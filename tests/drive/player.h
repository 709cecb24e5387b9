#pragma once

#include <functional>
#include <string_view>

/// A player who watches the scene and acts by pointer input alone. At any panel it takes the plain way on: no video, no
/// box, no account. Each call raises when its time runs out.
namespace drive {

enum class Style {
    Careful,   ///< Fires through the gaps.
    Blind,     ///< Never lifts the finger.
    Reckless,  ///< Fires only at enemies.
};

void playUntil(const std::function<bool()>& isDone, double seconds, Style style = Style::Careful);
/// Until the object is visible.
void playUntil(std::string_view name, double seconds = 120);
/// Until the level is over; true when it was won.
bool playLevel(Style style);
/// Hits an enemy.
void playToLose();
/// Wins that many levels, and stops at the start of the next.
void playLevels(int count);

}  // namespace drive
