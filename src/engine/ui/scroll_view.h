#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Moves `content` within its parent, the viewport, by drag and by wheel. It glides on after a flick, and springs back
/// from beyond an end. The content may be anchored in any way; give the viewport a ClipRect.
class ScrollView : public Component, public DragHandler {
public:
    ObjectRef content;
    bool horizontal = false, vertical = true;

    /// On each axis from 0, with the content's left or bottom end in view, to 1, with its right or top end. Both lay
    /// the content out first, so that children added in this frame count.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    void onGrab() override { velocity_ = Vec2{0}; }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(Vec2 notches) override;

protected:
    void onDisabled() override;

private:
    void onLateFrame() override;

    Vec2 axes() const { return {horizontal, vertical}; }
    Vec2 offset() const { return content->localPosition(); }
    /// The offsets at which the content leaves no gap in the viewport.
    Rect range() const;
    void moveTo(Vec2 offset);
    void glide(float seconds);

    std::optional<int> draggedBy_;
    Vec2 pulledTo_{0};  ///< Where the finger would have the content, were there no ends.
    Vec2 lastOffset_{0}, velocity_{0};
};

}  // namespace engine
