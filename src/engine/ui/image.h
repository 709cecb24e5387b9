#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// What images and texts share, so that either can be tinted and faded.
class Graphic : public Component, public Paintable {
public:
    Color color;
};

/// A picture that fills its object's rectangle. A sprite with borders is sliced: its corners keep their shape.
class Image : public Graphic {
public:
    enum class FillMethod {
        Horizontal,  ///< From the left. A sliced picture keeps both its ends.
        Vertical,    ///< From the bottom, likewise.
        Radial,      ///< Clockwise from the top.
    };

    SpriteRef sprite;
    bool solid = false;        ///< With no sprite, draw a rectangle of plain colour rather than nothing.
    bool keepAspect = false;   ///< As large as fits, centred, and never sliced.
    bool blocksTouch = false;  ///< Nothing behind the rectangle can be touched.
    float borderScale = 1;     ///< How large a sliced picture's corners are drawn. They shrink further to fit.
    DrawList::Blend blend = DrawList::Blend::Normal;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// How much of the picture shows, from 0 to 1.
    float fill() const { return fill_; }
    void setFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

    void paint(DrawList& list, float opacity) override;

private:
    float fill_ = 1;
};

}  // namespace engine
