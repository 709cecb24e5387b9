/*
 * Turns pointer events into clicks, switched states and slider values. A press sets a depth that
 * onAnimate lets fall after release, and the filter reads it during painting, so the look changes
 * while the object stays put. Toggle and Slider update their own visuals before they raise
 * onChanged.
 */
#include "engine/ui/controls.h"

#include <utility>

#include "engine/platform/clock.h"
#include "engine/scene/scene.h"

namespace engine {

void Pressable::onPointerDown(const PointerEvent&) {
    ++presses_;
    if (interactable && sinks) depth_ = 1;
}

void Pressable::onDisabled() {
    // A release that still arrives later does no harm, since onPointerUp stops at 0.
    presses_ = 0;
    depth_ = 0;
}

void Pressable::onAnimate() {
    constexpr float secondsToRise = 0.1f;
    if (!isPressed()) depth_ = moveTowards(depth_, 0, clock::frameTime() / secondsToRise);
}

bool Pressable::isFiltering() const { return depth_ > 0 || (!interactable && disabledTint != Color{}); }

void Pressable::filter(Quad& quad) const {
    // Pressed down onto its lower edge, by about as many units whatever its size.
    const Rect bounds = screenRect(object());
    const Vec2 foot{bounds.centre().x, bounds.min.y};
    // At full depth, 200 by 120 units scale by 0.95 and about 0.883: 10 narrower, 14 lower. Sides
    // under 120 count as 120, so small controls lose fewer units.
    const Vec2 scale = 1.f - depth_ * Vec2{10, 14} / glm::max(bounds.size(), 120.f);
    const Color tint = interactable ? lerp(Color{}, Color::hex(0xE6E6E6), depth_) : disabledTint;
    for (Vertex2D& vertex : quad) {
        vertex.position = foot + (vertex.position - foot) * scale;
        vertex.color = vertex.color * tint;
    }
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void Toggle::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (checkmark) checkmark->setEnabled(on);
    // The others go through setOn(false), which skips this loop, and their onChanged comes before
    // this toggle's.
    if (on && group) {
        for (Toggle* other : findComponents<Toggle>(Among::All)) {
            if (other != this && other->group == group) other->setOn(false);
        }
    }
    onChanged(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    const bool mustStayOn = on_ && group;
    if (interactable && !mustStayOn) setOn(!on_);
}

void Toggle::onWake() {
    if (checkmark) checkmark->setEnabled(on_);
}

void Slider::setValue(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    value = value > 0 ? std::min(value, 1.f) : 0;
    const bool changed = std::exchange(value_, value) != value;
    show();
    if (changed) onChanged(value);
}

void Slider::follow(const PointerEvent& event) {
    const Rect rect = object().rect();
    const auto point = pointIn(object(), event.position);
    // In a rectangle from -100 to 100, a touch at 50 gives 0.75.
    if (interactable && point) setValue((point->x - rect.min.x) / rect.size().x);
}

void Slider::show() {
    if (fillImage) fillImage->setFill(value_);
    if (!handle) return;
    Anchoring anchoring = handle->anchoring();
    anchoring.anchorMin.x = anchoring.anchorMax.x = value_;
    handle->setAnchoring(anchoring);
}

}  // namespace engine
