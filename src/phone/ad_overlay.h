#pragma once

#include <functional>
#include <string_view>

namespace phone {

enum class AdKind { Video, Interstitial };

/// Covers the screen with the object "AdOverlay": a card that says it is only a placeholder, and counts down three
/// seconds for a video and one for an interstitial. It takes all input from the game and outlives scene loads. `done`
/// is called once, as the card goes: with false when the player pressed its `close` button before the end.
void showAdOverlay(AdKind kind, std::string_view language, std::function<void(bool ranToItsEnd)> done);

}  // namespace phone
