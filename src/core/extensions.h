#pragma once

#include "engine/motion/curve.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

/// The game names none of its layers.
enum class Layer {};

class Extensions {
public:
    /// The engine's index for the layer; -1 when it has no such layer.
    static int GetMask(int layer);
    /// The lengths of a flat object's top and left edges in the world.
    static engine::Vec2 GetSizeInScreenSpace(const engine::Object& object);
};

namespace MyGame {

class Utiles {
public:
    /// One pixel wide and ten high, with the gradient's start at the bottom.
    static engine::Bitmap CreateTexture(const engine::Gradient& gradient);
};

}  // namespace MyGame
