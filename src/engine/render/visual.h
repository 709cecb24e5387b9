#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

struct Vertex3D {
    Vec3 position;
    Vec2 uv;  ///< Within the sprite, as in Vertex2D.
    Color color;
};

using Quad3D = std::array<Vertex3D, 4>;

/// Takes what one camera sees, in any order, and sorts and batches it.
class WorldList {
public:
    /// The material must stay where it is until the frame is drawn.
    virtual void add(const MeshRef& mesh, const Material& material, const Mat4& toWorld) = 0;
    /// An unlit picture that shows from both sides. The quads of one visual are drawn in the order given.
    virtual void add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend = DrawList::Blend::Normal) = 0;

    /// The camera's rotation, for whatever turns to face it.
    virtual Quat facing() const = 0;
    /// How many pixels one unit of the world covers at that point.
    virtual float pixelsPerUnitAt(Vec3 point) const = 0;

protected:
    ~WorldList() = default;
};

/// A component that cameras draw while it is running. One on or under a flat object is left to the canvas.
class Visual : public Component {
public:
    /// Among see-through things, a lower order is drawn first. Within one order, meshes come before pictures, and each
    /// of the two from far to near. Give shadows a negative order. Solid meshes hide what is behind them regardless.
    int order = 0;

    virtual void draw(WorldList& list) = 0;

protected:
    /// The object's place and scale, with the camera's rotation in place of its own.
    Mat4 facingMatrix(const WorldList& list) const;
};

class MeshRenderer : public Visual {
public:
    explicit MeshRenderer(MeshRef shape = {}, Material look = {}) : mesh(std::move(shape)), material(std::move(look)) {}

    MeshRef mesh;
    Material material;

    void draw(WorldList& list) override;
};

/// A picture in the object's x-y plane. It is sharpest when drawn at about the size that it has on the screen.
class SpriteRenderer : public Visual {
public:
    explicit SpriteRenderer(SpriteRef picture = {}) : sprite(std::move(picture)) {}

    SpriteRef sprite;
    Color color;
    DrawList::Blend blend = DrawList::Blend::Normal;
    Vec2 pivot{0.5f};
    float spriteUnitsPerUnit = 100;
    bool facesCamera = false;  ///< In place of the object's rotation.

    /// In the object's own space; nothing without a sprite.
    Vec2 size() const { return sprite ? sprite->size() / spriteUnitsPerUnit : Vec2{0}; }

    void draw(WorldList& list) override;
};

/// A visual made of pictures, which also works under a canvas: there its lengths are screen units.
class Effect : public Visual, public Paintable {
public:
    DrawList::Blend blend = DrawList::Blend::Normal;

    void paint(DrawList& list, float opacity) final;
};

}  // namespace engine
