#pragma once

#include <string>

namespace bench {

/// Plays from the loading screen through all that is costly: a new player's dialogs, the menu's panels, a long level
/// with its results, a lost level and the scene loads between them. It runs its frames through `drive::step`.
void playTour();

/// The two kinds of frame that keep the renderer busiest.
inline const std::string invinciblePlay = "invincible play", iconBursts = "two bursts over a panel";

/// What the frame that has just run was showing: one of those two, an open panel's name, "play" or "loading".
std::string frameKind();

}  // namespace bench
