/*
 * Turns the frame's pointer and wheel events into calls on handlers. A Touch, kept by pointer id
 * until its release, remembers which object is hovered, pressed and grabbed. Receivers come from a
 * hit test, front to back, followed by a climb through the parents to the nearest object with the
 * right handler. Handlers may change the scene while they run, so the order of lookups and calls
 * matters throughout.
 */
#include "engine/ui/pointer.h"

#include <map>
#include <ranges>
#include <utility>

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// How far a finger may wander, in units, and still be tapping.
constexpr float dragThreshold = 20;

// Added when an object is first locked, and kept with the flag off after it is unlocked.
struct InputLock : Component {
    bool locked = false;
};

bool hasLock(const Object& object) {
    const Ref<InputLock> lock = object.component<InputLock>();
    return lock && lock->locked;
}

bool takesTouches(const Object& object) {
    const Image* image = runningOn<Image>(object);
    return (image && image->blocksTouch) || runningOn<PointerHandler>(object) || runningOn<DragHandler>(object);
}

bool covers(const Object& object, Vec2 point) {
    const auto local = pointIn(object, point);
    return local && object.rect().contains(*local);
}

Object* topmostIn(Object& object, Vec2 point) {
    // Returned whatever the point is, which ends the search and shields all that lies behind. What
    // lies in front has been tested by then and still takes touches.
    if (hasLock(object)) return &object;
    if (runningOn<ClipRect>(object) && !screenRect(object).contains(point)) return nullptr;
    // Later children lie in front, so they are asked first, and the object itself comes after all
    // of them.
    for (int i = object.childCount() - 1; i >= 0; --i) {
        Object& child = object.child(i);
        // A nested canvas is left to topmostAt, which searches canvases in their own order.
        if (!child.isActive() || runningOn<Canvas>(child)) continue;
        if (Object* hit = topmostIn(child, point)) return hit;
    }
    return takesTouches(object) && covers(object, point) ? &object : nullptr;
}

/// The object that hears a Handler's events for a touch at this point.
template <class Handler>
ObjectRef receiverAt(Vec2 point) {
    ObjectRef object = topmostAt(point);
    if (object && isInputLocked(*object)) return {};
    while (object && !runningOn<Handler>(*object)) object = object->parent();
    return object;
}

/// Calls the object's enabled handlers even if it has been hidden meanwhile, so that every press has its end.
template <class Handler, class... Parameters>
void send(const ObjectRef& object, void (Handler::*method)(Parameters...), const auto&... arguments) {
    if (!object) return;
    // Loops over a copy, since a handler may add or remove components. One destroyed by an earlier
    // handler is then skipped by its flag.
    for (const auto& component : std::vector(object->components())) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && !component->isDestroyed() && component->isEnabled()) {
            guarded([&] { (handler->*method)(arguments...); });
        }
    }
}

/// One pointer, from its first event to its release.
class Touch {
public:
    void down(const PointerEvent& event) {
        // Closes a press that is still open when a second down arrives for the same id.
        end(event);
        hover(event, receiverAt<PointerHandler>(event.position));
        // Looked up again after hover, whose enter and exit handlers may have changed what lies at
        // the point.
        pressed_ = receiverAt<PointerHandler>(event.position);
        grabbed_ = receiverAt<DragHandler>(event.position);
        last_ = event.position;
        send(grabbed_, &DragHandler::onGrab);
        send(pressed_, &PointerHandler::onPointerDown, event);
    }

    void move(PointerEvent event) {
        hover(event, receiverAt<PointerHandler>(event.position));
        // While the grabbed object is hidden or locked, last_ stays put, so a later move carries
        // the whole distance since then.
        if (!grabbed_ || !grabbed_->isActiveInTree() || isInputLocked(*grabbed_)) return;
        event.delta = event.position - last_;
        if (!dragging_) {
            // Returning before last_ is updated lets small steps add up. Moves to 8, 16 and 24
            // units from the press begin the drag at the third, and its first onDrag carries all
            // 24.
            if (glm::length(event.delta) < dragThreshold) return;
            dragging_ = true;
            // Emptying pressed_ is what prevents the click at release. An object that handles both
            // presses and drags keeps its press and can still be clicked after a drag.
            if (pressed_ != grabbed_) send(std::exchange(pressed_, {}), &PointerHandler::onPointerUp, event);
            send(grabbed_, &DragHandler::onDragBegin, event);
        }
        last_ = event.position;
        send(grabbed_, &DragHandler::onDrag, event);
    }

    void release(const PointerEvent& event, bool mayClick) {
        // Copied because end clears pressed_. The receiver is looked up after the up handlers, so
        // one that locks or hides the object also prevents the click.
        const ObjectRef pressed = pressed_;
        end(event);
        if (mayClick && pressed == receiverAt<PointerHandler>(event.position)) {
            send(pressed, &PointerHandler::onPointerClick, event);
        }
        hover(event, {});
    }

private:
    void end(const PointerEvent& event) {
        send(std::exchange(pressed_, {}), &PointerHandler::onPointerUp, event);
        if (std::exchange(dragging_, false)) send(grabbed_, &DragHandler::onDragEnd, event);
    }

    void hover(const PointerEvent& event, const ObjectRef& object) {
        // The new object is stored before the handlers hear of the change, and a repeated call
        // with the same object does nothing.
        if (object == hovered_) return;
        send(std::exchange(hovered_, object), &PointerHandler::onPointerExit, event);
        send(object, &PointerHandler::onPointerEnter, event);
    }

    ObjectRef hovered_, pressed_, grabbed_;
    Vec2 last_{0};
    bool dragging_ = false;
};

void dispatch(const input::Pointer& pointer) {
    using Kind = input::Pointer::Kind;
    // Outlives the frame. A move without an earlier down creates an entry as well, which is how a
    // mouse hovers before it presses.
    static std::map<int, Touch> touches;

    const PointerEvent event{pointer.id, pointer.position};
    if (pointer.kind == Kind::Down) {
        touches[pointer.id].down(event);
    } else if (pointer.kind == Kind::Move) {
        touches[pointer.id].move(event);
    } else if (auto ended = touches.extract(pointer.id)) {
        // Taken out of the map before its handlers run. Any kind of ending other than Up closes
        // the press and the drag without a click.
        ended.mapped().release(event, pointer.kind == Kind::Up);
    }
}

}  // namespace

void setInputLocked(Object& object, bool locked) {
    const Ref<InputLock> lock = object.component<InputLock>();
    // Unlocking an object that has never been locked adds no component.
    if (lock || locked) (lock ? *lock : object.add<InputLock>()).locked = locked;
}

bool isInputLocked(const Object& object) {
    return hasLock(object) || (object.parent() && isInputLocked(*object.parent()));
}

ObjectRef topmostAt(Vec2 point) {
    const auto canvases = canvasesInOrder();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (Object* hit = topmostIn(canvas->object(), point)) return hit;
    }
    return {};
}

void dispatchPointers() {
    for (const input::Event& event : input::events()) {
        if (const auto* pointer = std::get_if<input::Pointer>(&event)) {
            dispatch(*pointer);
        } else if (const auto* wheel = std::get_if<input::Wheel>(&event)) {
            send(receiverAt<DragHandler>(wheel->position), &DragHandler::onWheel, wheel->notches);
        }
    }
}

}  // namespace engine
