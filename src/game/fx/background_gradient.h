#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/ui/image.h"

/// Gives the image on its object a gradient as large as the screen. The keys 1 to 4 try out the four kinds.
class BgGradientMult : public engine::Component {
public:
    enum class GradientType { None, Vertical, Horizontal, Diagonal };

    struct GradientColorNode {
        float ratio = 0;
        engine::Color color;
    };

    engine::Ref<engine::Image> bgImage;
    GradientType gradientType = GradientType::Vertical;
    engine::Curve gradientCurve{{0, 0}, {1, 1}};  ///< How the colour gets from one node to the next.
    std::vector<GradientColorNode> gradientColorNodeList{{0, {1, 1, 1}}, {1, {0, 0, 0}}};

    void SetGradientColor();
    /// White from the last node on.
    engine::Color GetColorByCurve(float ratio) const;

protected:
    void onWake() override { bgImage = object().component<engine::Image>(); }
    void onStart() override { SetGradientColor(); }

private:
    void onFrame() override;
    engine::Color colorAt(engine::Vec2 share) const;
};
