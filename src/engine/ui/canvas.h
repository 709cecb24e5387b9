#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// The root of a tree of flat objects, as large as the screen. What comes later in the tree lies on top, and so does a
/// canvas with a higher sort order, wherever it hangs.
class Canvas : public Component {
public:
    /// A root object with a canvas.
    static ObjectRef create(std::string name, int sortOrder = 0);

    int sortOrder = 0;

protected:
    void onWake() override;
};

/// Fades its object and everything under it. Faded widgets still take touches.
class FadeGroup : public Component {
public:
    float alpha = 1;
};

/// Its object and everything under it are drawn and touched only inside the object's rectangle.
class ClipRect : public Component {};

/// A component that changes how its object and everything under it is drawn, without moving anything.
class PaintFilter {
public:
    virtual bool isFiltering() const = 0;
    virtual void filter(Quad& quad) const = 0;

protected:
    ~PaintFilter() = default;
};

/// The object's first running component of that type or interface; null when there is none.
template <class T>
T* runningOn(const Object& object) {
    for (const auto& component : object.components()) {
        if (auto* match = component->isRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return match;
    }
    return nullptr;
}

/// The running canvases, back to front. The pointers are good for this frame.
std::vector<Canvas*> canvasesInOrder();

/// Paints every running Paintable under every canvas, back to front.
void paintCanvases(DrawList& list);

/// A rectangle of the space that `place` takes to the screen, showing the part `uv` of a sprite.
Quad quadOf(const Mat4& place, Rect rect, Color color, Rect uv = {Vec2{0}, Vec2{1}});

/// A point of the screen in a flat object's own space; empty when the object is scaled to nothing.
std::optional<Vec2> pointIn(const Object& object, Vec2 screenPoint);

/// The smallest upright rectangle of the screen that holds the object's own.
Rect screenRect(const Object& object);

/// Active, and under a canvas also neither faded out, scaled to nothing, clipped away nor off the screen. What lies on
/// top of it does not count.
bool isVisible(const Object& object);

}  // namespace engine
