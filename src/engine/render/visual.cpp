/*
 * Hands meshes and pictures to a list that takes them in world space, each placed by its object's
 * matrix or, for pictures that face the camera, by one with the camera's rotation. An effect under
 * a canvas goes through paint instead, which wraps the canvas's list so that the same draw serves
 * there too.
 */
#include "engine/render/visual.h"

#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Lets a visual draw under a canvas, where the world is the screen seen head on.
class Flattened final : public WorldList {
public:
    Flattened(DrawList& list, float opacity) : list_(list), opacity_(opacity) {}

    void add(const MeshRef&, const Material&, const Mat4&) override {}
    void add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend) override {
        Quad flat;
        for (int i = 0; i < 4; ++i) {
            const auto& [position, uv, color] = quad[i];
            flat[i] = {position, uv, color.withAlpha(color.a * opacity_)};
        }
        list_.add(sprite, flat, blend);
    }
    Quat facing() const override { return noRotation; }
    float pixelsPerUnitAt(Vec3) const override { return screen::pixelsPerUnit(); }

private:
    DrawList& list_;
    float opacity_;
};

}  // namespace

Mat4 Visual::facingMatrix(const WorldList& list) const {
    const Mat4& own = object().worldMatrix();
    Mat4 matrix = glm::mat4_cast(list.facing());
    // A column's length is the scale along that axis with its sign lost, so a mirrored object is
    // no longer mirrored here.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= glm::length(own[axis]);
    matrix[3] = own[3];
    return matrix;
}

void MeshRenderer::draw(WorldList& list) {
    if (mesh && material.color.a > 0) list.add(mesh, material, object().worldMatrix());
}

void SpriteRenderer::draw(WorldList& list) {
    if (!sprite || color.a <= 0) return;
    const Mat4 toWorld = facesCamera ? facingMatrix(list) : object().worldMatrix();
    // The pivot lands on the object's origin: a size of 2 by 1 with pivot 0.5 puts uv (0, 0) at
    // (-1, -0.5).
    const auto corner = [&](Vec2 uv) { return Vertex3D{toWorld * Vec4((uv - pivot) * size(), 0, 1), uv, color}; };
    list.add(sprite, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, blend);
}

void Effect::paint(DrawList& list, float opacity) {
    Flattened flattened(list, opacity);
    draw(flattened);
}

}  // namespace engine
