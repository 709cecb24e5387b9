#pragma once

namespace scenes {

/// Fills the engine's tables with everything the game asks for by name: assets, object templates and the two scenes.
/// Nothing is built or decoded until it is first used.
void defineResources();

}  // namespace scenes
