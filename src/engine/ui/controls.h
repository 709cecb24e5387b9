#pragma once

#include "engine/scene/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A control that sinks under the finger, with everything on it. Only its drawing moves, so the game is free to animate
/// the object.
class Pressable : public Component, public PointerHandler, public PaintFilter {
public:
    bool interactable = true;  ///< When false it still takes the touch, and does nothing.
    bool sinks = true;
    Color disabledTint;

    bool isPressed() const { return presses_ > 0 && interactable; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { presses_ = std::max(presses_ - 1, 0); }

    bool isFiltering() const override;
    void filter(Quad& quad) const override;

protected:
    void onDisabled() override;

private:
    void onAnimate() override;

    int presses_ = 0;
    float depth_ = 0;  ///< From 0, at rest, to 1.
};

class Button : public Pressable {
public:
    Button() { disabledTint = Color::hex(0xBBBBBB); }

    Event<> onClick;

    /// The picture on the button's own object.
    Image& image() const { return object().get<Image>(); }

    void onPointerClick(const PointerEvent&) override;
};

class Toggle;

/// Of the toggles that name this group, at most one is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {};

class Toggle : public Pressable {
public:
    Ref<Graphic> checkmark;  ///< Enabled while the toggle is on.
    Ref<ToggleGroup> group;
    Event<bool> onChanged;  ///< For a tap and for `setOn` alike, when the state really changes.

    bool isOn() const { return on_; }
    void setOn(bool on);

    void onPointerClick(const PointerEvent&) override;

protected:
    void onWake() override;

private:
    bool on_ = false;
};

/// A value from 0 at the left of its object's rectangle to 1 at the right.
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    Ref<Image> fillImage;
    ObjectRef handle;  ///< Optional. A child, moved along by its anchors.
    bool interactable = true;
    Event<float> onChanged;

    float value() const { return value_; }
    void setValue(float value);

    void onPointerDown(const PointerEvent& event) override { follow(event); }
    void onDrag(const PointerEvent& event) override { follow(event); }

protected:
    void onWake() override { show(); }

private:
    void follow(const PointerEvent& event);
    void show();

    float value_ = 0;
};

}  // namespace engine
