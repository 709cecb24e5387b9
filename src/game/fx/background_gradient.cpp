/*
 * Paints a bitmap with one pixel for each screen pixel and hands it to the image as a sprite. Each
 * pixel's share of the width and height becomes one ratio, which the node list and the curve turn
 * into a colour. The number keys switch the kind and paint again.
 */
#include "game/fx/background_gradient.h"

#include "engine/platform/screen.h"
#include "engine/ui/input_field.h"

void BgGradientMult::SetGradientColor() {
    const engine::Size size = engine::screen::pixels();
    auto bitmap = engine::Bitmap::filled(size, {});
    for (int y = 0; y < size.y; ++y) {
        // Rows are written in reverse, so y = 0 of 100 lands in row 99.
        for (int x = 0; x < size.x; ++x)
            bitmap.set(x, size.y - 1 - y, colorAt(engine::Vec2(x, y) / engine::Vec2(size)));
    }
    if (bgImage) bgImage->sprite = engine::Sprite::fromBitmap("GradientBg", std::move(bitmap), size);
}

engine::Color BgGradientMult::colorAt(engine::Vec2 share) const {
    switch (gradientType) {
        case GradientType::Vertical: return GetColorByCurve(share.y);
        case GradientType::Horizontal: return GetColorByCurve(share.x);
        case GradientType::Diagonal: return GetColorByCurve((share.x + share.y) / 2);
        case GradientType::None: break;
    }
    return gradientColorNodeList.empty() ? engine::Color{} : gradientColorNodeList.front().color;
}

engine::Color BgGradientMult::GetColorByCurve(float ratio) const {
    // Nodes must stand in rising order of ratio. With nodes at 0, 0.5 and 1, a ratio of 0.75
    // passes the second and reads the curve at 0.5.
    for (size_t k = 1; k < gradientColorNodeList.size(); ++k) {
        const GradientColorNode &from = gradientColorNodeList[k - 1], &to = gradientColorNodeList[k];
        if (to.ratio <= ratio) continue;
        return engine::lerp(from.color, to.color,
                            gradientCurve.evaluate((ratio - from.ratio) / (to.ratio - from.ratio)));
    }
    return {};
}

void BgGradientMult::onFrame() {
    for (int kind = 0; kind < 4; ++kind) {
        if (!engine::shortcutWentDown(std::to_string(kind + 1))) continue;
        gradientType = GradientType(kind);
        SetGradientColor();
    }
}
