#pragma once

#include "engine/scene/object.h"

/// Touches on the canvases. A flat object takes a touch inside its rectangle when it carries a running handler, or an
/// image that blocks touches; it needs no picture for that. Everything else lets touches through. The topmost such
/// object has the touch, and each kind of event goes to the nearest object from there upwards that handles that kind.
namespace engine {

struct PointerEvent {
    int id = 0;        ///< The mouse and every finger have their own.
    Vec2 position{0};  ///< Screen units from the centre, y up.
    Vec2 delta{0};     ///< Since the last event of this drag.
};

/// Inherit it beside Component.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever and however the press ends: released, cancelled or taken over by a drag.
    virtual void onPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer was released on the object that it went down on.
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Inherit it beside Component. A drag that begins here ends the press on any other object, with no click.
class DragHandler {
public:
    /// A pointer went down on or under this object, and may yet begin a drag.
    virtual void onGrab() {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    /// Positive y is away from the player.
    virtual void onWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// While an active object is locked, nothing under it or behind it takes a touch, anywhere on the screen, and a press
/// that began earlier makes no click. For a panel that is closing.
void setInputLocked(Object& object, bool locked);
/// Whether this object or one above it is locked.
bool isInputLocked(const Object& object);

/// The object that a touch at this point of the screen would land on; absent when there is none.
ObjectRef topmostAt(Vec2 point);

/// Hands this frame's pointer and wheel events to their handlers. Called by the frame loop.
void dispatchPointers();

}  // namespace engine
