#pragma once

#include <vector>

#include "engine/render/backend/mesh_painter.h"
#include "engine/render/backend/quad_batch.h"

namespace engine {

/// Draws what a camera sees: the sky, solid meshes from near to far, and then whatever is see-through.
class WorldPass final : private WorldList {
public:
    explicit WorldPass(QuadBatch& quads) : quads_(quads) {}

    /// Into the bound target, which has depth. `viewport` is the one that is set, in pixels.
    void draw(const Camera& camera, Rect viewport);

    /// Draws a speck in each way that there is, so that the driver compiles its shaders now and not in the middle of
    /// play, and readies the textures. It spoils the bound target.
    void warmUp(std::span<const SpriteRef> textures);
    /// Readies the meshes, textures and pictures that `draw` would show, and draws nothing. The pictures are left in
    /// the quad batch.
    void ready(const Camera& camera, Rect viewport);

private:
    struct MeshItem {
        MeshPainter::Batch batch;
        MeshPainter::Instance instance;
        int order;
        float depth;
    };
    struct QuadItem {
        SpriteRef sprite;
        Quad3D quad;
        DrawList::Blend blend;
        int order;
        float depth;
    };

    void add(const MeshRef& mesh, const Material& material, const Mat4& toWorld) override;
    void add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend) override;
    Quat facing() const override { return facing_; }
    float pixelsPerUnitAt(Vec3 point) const override;

    void lookThrough(const Camera& camera, Vec2 pixels);
    bool isInView(Vec3 centre, const glm::mat3& halfSides) const;
    void collect(const Camera& camera);
    void drawMeshes(std::span<const MeshItem> items);
    void drawSky(const Sky& sky, Rect viewport);
    void drawSolid();
    void drawSeeThrough();

    QuadBatch& quads_;
    MeshPainter meshes_;

    Mat4 view_{1}, projection_{1}, toClipSpace_{1};
    Quat facing_ = noRotation;
    std::array<Vec4, 6> frustum_;  ///< Planes in the camera's space, facing inwards.
    float pixelHeight_ = 0;

    // Of the visual that is being asked to draw.
    int order_ = 0;
    float depth_ = 0;

    std::vector<MeshItem> solid_, seeThrough_;
    std::vector<QuadItem> pictures_;
};

}  // namespace engine
