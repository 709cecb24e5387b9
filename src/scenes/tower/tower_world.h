#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// Builds the 3D world of "Main": camera, sky, ground, cannon, the level controller with its stage table, the facade,
/// the power and the skins. Call it inside the scene's builder, before the game host and the HUD are made.
void buildTowerWorld();
/// Has the ground's textures made while the game loads, and not as a level begins.
void expectGrounds();

}  // namespace scenes
