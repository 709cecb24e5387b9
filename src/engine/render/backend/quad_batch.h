#pragma once

#include <optional>
#include <vector>

#include "engine/render/backend/sprite_sheet.h"
#include "engine/render/visual.h"

namespace engine {

/// Collects quads in drawing order and draws them in as few calls as their textures and clips allow.
class QuadBatch {
public:
    explicit QuadBatch(SpriteSheet& sheet);

    /// `pixelsPerUnit` tells how large the quad will appear.
    void add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend, float pixelsPerUnit);
    /// For the quads added from now on, in pixels of the target.
    void setClip(std::optional<Rect> pixels) { clip_ = pixels; }

    /// Blends what was added into the bound target, and forgets it.
    void flush(const Mat4& toClipSpace);
    /// Forgets what was added without drawing it. Its sprites have been asked for all the same.
    void forget();

private:
    struct Vertex {
        Vec3 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied. With no alpha it adds to what is behind.
    };
    struct Run {
        const gl::Texture* texture;  ///< Null for plain colour.
        std::optional<Rect> clip;
        std::size_t firstQuad, quads;
    };

    void upload();

    SpriteSheet& sheet_;
    gl::Program textured_, plain_;
    gl::Handle layout_{gl::Handle::Kind::VertexArray};
    gl::Handle vertexBuffer_{gl::Handle::Kind::Buffer}, indexBuffer_{gl::Handle::Kind::Buffer};
    std::size_t indexedQuads_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::optional<Rect> clip_;
};

}  // namespace engine
