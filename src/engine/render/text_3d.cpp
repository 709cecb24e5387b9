#include "engine/render/text_3d.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

/// The font size at which the letters are set before they are scaled into the world.
constexpr float layoutSize = 100;
constexpr float outlineWidth = 0.08f;

/// Stands flat quads up in the world.
class Placed final : public DrawList {
public:
    Placed(WorldList& list, const Mat4& toWorld) : list_(list), toWorld_(toWorld) {}

    void add(const SpriteRef& sprite, const Quad& quad, Blend blend) override {
        Quad3D placed;
        for (int i = 0; i < 4; ++i) placed[i] = {toWorld_ * Vec4(quad[i].position, 0, 1), quad[i].uv, quad[i].color};
        list_.add(sprite, placed, blend);
    }
    void pushClip(Rect) override {}
    void popClip() override {}

private:
    WorldList& list_;
    Mat4 toWorld_;
};

}  // namespace

void Text3D::draw(WorldList& list) {
    if (text.empty()) return;
    Mat4 toWorld = facesCamera ? facingMatrix(list) : object().worldMatrix();
    for (int axis = 0; axis < 2; ++axis) toWorld[axis] *= size / layoutSize;

    // The distance changes all the time, so the glyphs come in a few sizes only, each twice the last.
    const float pixels = layoutSize * glm::length(toWorld[1]) * list.pixelsPerUnitAt(toWorld[3]);
    const float glyphPixels = std::exp2(std::ceil(std::log2(std::clamp(pixels * 0.85f, 16.f, 256.f))));

    Placed placed(list, toWorld);
    paintLetters(placed, layOutText(text, {.size = layoutSize, .wrap = false}, {}).letters,
                 {.color = color,
                  .decoration = {.outline = outline.a > 0 ? outlineWidth : 0, .outlineColor = outline},
                  .pixelsPerUnit = glyphPixels / layoutSize});
}

}  // namespace engine
