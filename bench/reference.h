#pragma once

#include "engine/render/backend/gl.h"

/// The yardsticks. They use GL directly, with the game's own window and the same multisampled target as its world.
namespace bench {

/// A window that only clears itself.
class BareWindow {
public:
    BareWindow();

    void clear() const;
    /// Resolves the samples into the window and waits for the drawing to end.
    void finish() const;

private:
    engine::gl::Target target_;
};

/// A tower of 70 plain boxes on a ground plane, under three blended, textured quads that each cover the window.
class ReferenceFrame {
public:
    ReferenceFrame();

    void draw() const;

private:
    void drawTower() const;
    void drawOverlays() const;

    BareWindow window_;
    engine::gl::Program lit_, overlay_;
    engine::gl::Texture picture_;
    engine::gl::Handle layout_{engine::gl::Handle::Kind::VertexArray};
    engine::gl::Handle vertices_{engine::gl::Handle::Kind::Buffer}, indices_{engine::gl::Handle::Kind::Buffer};
    std::size_t boxIndices_ = 0;
};

}  // namespace bench
