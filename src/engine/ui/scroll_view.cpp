/*
 * Moves the content by drag, by wheel and by its own momentum, within the offsets that range
 * allows. One pointer owns the content from onDragBegin to onDragEnd; meanwhile onLateFrame
 * measures the speed, and afterwards glide carries on with it. All movement goes through moveTo,
 * which ignores an axis that is switched off.
 */
#include "engine/ui/scroll_view.h"

#include "engine/platform/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float unitsPerNotch = 140;
constexpr float maxStretch = 220;                ///< How far beyond an end the content can be pulled.
constexpr float friction = 3, springiness = 14;  ///< Rates of decay, per second.
constexpr float restingSpeed = 10;

Vec2 clampInto(Vec2 point, Rect rect) { return glm::clamp(point, rect.min, rect.max); }

}  // namespace

Rect ScrollView::range() const {
    const Rect view = content->parent()->rect(), own = content->rect();
    // Content that is smaller than the view rests at the top left.
    const Vec2 spare = glm::max(own.size() - view.size(), 0.f);
    // The offset that brings the top left corners together. For a view from 0 to 100 and content
    // from -300 to 0, y runs from 100, with the top in view, to 300, with the bottom in view.
    const Vec2 topLeft{view.min.x - own.min.x, view.max.y - own.max.y};
    return {topLeft - Vec2{spare.x, 0}, topLeft + Vec2{0, spare.y}};
}

void ScrollView::moveTo(Vec2 target) {
    const Vec2 step = (target - offset()) * axes();
    // Adding the step to the anchored position works for any anchors, as both positions shift by
    // the same amount.
    if (step != Vec2{0}) content->setAnchoredPosition(content->anchoring().position + step);
}

Vec2 ScrollView::normalizedPosition() const {
    layOut(*content);
    const Rect limits = range();
    // When the content fits, the range has no size, and the small minimum avoids a division by
    // zero.
    return glm::clamp((limits.max - offset()) / glm::max(limits.size(), 0.001f), 0.f, 1.f);
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    layOut(*content);
    const Rect limits = range();
    velocity_ = Vec2{0};
    moveTo(clampInto(limits.max - limits.size() * position, limits));
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    if (draggedBy_ || !content) return;
    draggedBy_ = event.id;
    pulledTo_ = lastOffset_ = offset();
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (draggedBy_ != event.id) return;
    const Object& viewport = *content->parent();
    // Both ends of the step are converted to the viewport's units, so the content follows the
    // finger at any scale.
    const auto to = pointIn(viewport, event.position), from = pointIn(viewport, event.position - event.delta);
    if (!to || !from) return;

    pulledTo_ += *to - *from;
    const Vec2 within = clampInto(pulledTo_, range()), beyond = pulledTo_ - within;
    // The pull weakens with distance: 440 units beyond an end show as 110, and no pull reaches
    // maxStretch.
    moveTo(within + beyond * maxStretch / (glm::abs(beyond) + 2 * maxStretch));
}

void ScrollView::onDragEnd(const PointerEvent& event) {
    if (draggedBy_ == event.id) draggedBy_.reset();
}

void ScrollView::onWheel(Vec2 notches) {
    if (!content || draggedBy_) return;
    // Most mice have one wheel, so it also drives a view that only goes sideways.
    const Vec2 step{vertical ? -notches.x : notches.y - notches.x, -notches.y};
    velocity_ = Vec2{0};
    moveTo(clampInto(offset() + step * unitsPerNotch, range()));
}

void ScrollView::onDisabled() {
    draggedBy_.reset();
    velocity_ = Vec2{0};
}

void ScrollView::onLateFrame() {
    const float seconds = clock::frameTime();
    if (!content || seconds <= 0) return;
    if (draggedBy_) {
        // A running average. At 0.01 seconds a frame, the newest speed counts for a fifth, so a
        // finger that rests before it lifts leaves little to glide on.
        velocity_ = lerp(velocity_, (offset() - lastOffset_) / seconds, 20 * seconds);
        lastOffset_ = offset();
    } else {
        glide(seconds);
    }
}

void ScrollView::glide(float seconds) {
    const Vec2 moved = offset() + velocity_ * seconds;
    // An axis that is switched off is left out, or its distance could keep the spring going for
    // ever.
    const Vec2 within = clampInto(moved, range()), beyond = (moved - within) * axes();
    const bool isBeyond = glm::length(beyond) > 0.5f;
    // The exponential makes two short frames decay as much as one long one.
    const float spring = std::exp(-springiness * seconds);

    velocity_ *= isBeyond ? spring * spring : std::exp(-friction * seconds);
    if (glm::length(velocity_) < restingSpeed) velocity_ = Vec2{0};
    moveTo(isBeyond ? within + glm::clamp(beyond * spring, -maxStretch, maxStretch) : within);
}

}  // namespace engine
