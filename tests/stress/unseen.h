#pragma once

#include "engine/ui/canvas.h"

namespace stress {

/// Sets every visible text and builds every quad, as drawing would, but with no GL.
inline void paintUnseen() {
    struct : engine::DrawList {
        void add(const engine::SpriteRef&, const engine::Quad&, Blend) override {}
        void pushClip(engine::Rect) override {}
        void popClip() override {}
    } nowhere;
    engine::paintCanvases(nowhere);
}

}  // namespace stress
