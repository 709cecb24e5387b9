#pragma once

#include <array>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine {

struct Vertex2D {
    Vec2 position;  ///< Screen units from the centre, y up.
    Vec2 uv;        ///< Within the sprite: (0, 0) is its bottom left corner and (1, 1) its top right.
    Color color;
};

/// Four corners, going round. Repeat one for a triangle.
using Quad = std::array<Vertex2D, 4>;

/// Takes the flat pictures of one frame, back to front, and batches them.
class DrawList {
public:
    enum class Blend { Normal, Additive };

    /// Without a sprite the quad is plain colour.
    virtual void add(const SpriteRef& sprite, const Quad& quad, Blend blend = Blend::Normal) = 0;

    /// Until the matching pop, nothing is drawn outside the rectangle. Clips nest.
    virtual void pushClip(Rect screenRect) = 0;
    virtual void popClip() = 0;

protected:
    ~DrawList() = default;
};

/// A component that is drawn in its place in the order of a canvas, when it is under one: a widget, a trail, sparks.
class Paintable {
public:
    /// `opacity` is what the fading groups above the object leave of it.
    virtual void paint(DrawList& list, float opacity) = 0;

protected:
    ~Paintable() = default;
};

}  // namespace engine
