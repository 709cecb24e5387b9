#pragma once

#include "engine/render/mesh.h"

namespace scenes::tower {

enum class Scenery { Sweets, Crystals, Toadstools };

/// What grows on the ground around one stage, as one mesh.
engine::Mesh plant(Scenery kind);
/// The same for every kind, and flat at height 0.
engine::Mesh sceneryShadows();

}  // namespace scenes::tower
