/*
 * Makes boxes, posts pointer events and records what the canvases paint, so that tests can check
 * widgets without a screen.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "support/frames.h"

/// What the widget tests share.
namespace engine::widgets {

using Kind = input::Pointer::Kind;

inline Object& box(const ObjectRef& parent, Vec2 at, Vec2 size) {
    return *Object::create("box", parent, {.position = at, .size = size});
}

// Runs a frame after posting, so events sent one after another arrive in separate frames.
inline void point(Kind kind, Vec2 at, int id = 0) {
    input::post(input::Pointer{kind, id, at});
    support::runFrames(1);
}

/// What the canvases paint now.
struct Painting final : DrawList {
    std::vector<Quad> quads;

    // Painting calls back into add, so the quads are complete once the object is constructed.
    Painting() { paintCanvases(*this); }

    void add(const SpriteRef&, const Quad& quad, Blend) override { quads.push_back(quad); }
    // Clips are ignored, so the quads and their area include what a clip would cut off.
    void pushClip(Rect) override {}
    void popClip() override {}

    float area() const {
        float sum = 0;
        for (const Quad& quad : quads) {
            // Half the cross product of the diagonals, which also holds for a turned quad: for 200
            // by 100, (200 * 100 + 100 * 200) / 2 = 20000.
            const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
            sum += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return sum;
    }
};

}  // namespace engine::widgets
