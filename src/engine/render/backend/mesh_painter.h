#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/backend/gl.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Keeps meshes and their textures on the graphics card while they live, and draws many copies of one in a call.
///
/// Light and haze are worked out for each vertex. Without a graphics card the cost of a frame is the cost of its
/// pixels, and this leaves them nothing to do. Only a textured mesh takes up haze pixel by pixel, so a ground can be
/// one quad.
class MeshPainter {
public:
    struct Model {
        std::weak_ptr<const Mesh> mesh;
        Vec3 centre{0}, halfSize{0};  ///< Of the box around it.
        std::size_t indexCount = 0;
        gl::Handle layout{gl::Handle::Kind::VertexArray};
        gl::Handle vertices{gl::Handle::Kind::Buffer}, indices{gl::Handle::Kind::Buffer};
    };

    /// All that may differ between the copies of one call.
    struct Instance {
        Instance(const Mat4& toCamera, const Material& material);

        std::array<Vec4, 3> rows;  ///< Of the matrix into the camera's space.
        Color color;
        Vec4 emissiveAndGloss;
        Vec4 switches;  ///< Lit, hazy, covers what is behind, blended.
    };

    /// All that they share.
    struct Batch {
        const Model* model;
        const gl::Texture* texture;
        Vec4 tilingAndOffset;
        bool seeThrough, mirrored;

        bool operator==(const Batch&) const = default;
    };

    MeshPainter();

    /// Call between pictures.
    void forgetDeadResources();
    const Model& modelOf(const MeshRef& mesh);
    const gl::Texture& textureOf(const SpriteRef& sprite);

    /// `viewport` is in pixels of the target.
    void setView(const Mat4& projection, const Lighting& lighting, Haze haze, const Sky& sky, Rect viewport);
    void draw(const Batch& batch, std::span<const Instance> instances);

private:
    struct Pattern {
        std::weak_ptr<Sprite> sprite;
        gl::Texture texture;
    };

    gl::Program plain_, textured_;
    gl::Handle instanceBuffer_{gl::Handle::Kind::Buffer};
    std::unordered_map<const Mesh*, Model> models_;
    std::unordered_map<const Sprite*, Pattern> patterns_;
};

}  // namespace engine
