#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace engine {

class Camera;

/// Draws the scene. It needs a current OpenGL ES 3.0 context for its whole life, and there is at most one. Everything
/// else in this folder works without it.
///
/// The window needs no depth and must not be multisampled: the world is drawn in a target of the renderer's own, and
/// the canvases, whose pictures bring their own smooth edges, go straight on top of the result.
class Renderer {
public:
    /// Raises std::runtime_error when the context cannot do what is needed.
    Renderer();
    ~Renderer();

    /// Draws the main camera's view and the canvases into the window's back buffer, with bars around the screen.
    /// Returns whether it did: for a few frames after the scene has changed, the window may go on showing what it
    /// shows while the new scene's pictures are readied.
    bool drawFrame(Size windowPixels);
    /// Of the last frame.
    int drawCalls() const;

private:
    friend Bitmap captureScreen();
    friend Bitmap captureCamera(const Camera& camera, Size size);

    class Passes;
    std::unique_ptr<Passes> passes_;
};

/// Names a texture that a later scene may put on a mesh, so that it is readied behind the loading screen and not in a
/// frame of play. Call it before anything is drawn.
void expectTexture(SpriteRef texture);

// Captures draw a picture of their own, off screen, so they may be taken at any point of a frame. They raise
// std::runtime_error when there is no renderer.

/// The screen as it stands now, at its size in pixels.
Bitmap captureScreen();
/// What the camera sees, without the canvases. A sky with clear colours leaves the background clear.
Bitmap captureCamera(const Camera& camera, Size size);

}  // namespace engine
