/*
 * Moves or scales an object in even steps, one a frame. Position and scale share a single loop,
 * which is handed the getter and the setter to use.
 */
#include "shell/glide.h"

#include "engine/platform/clock.h"

namespace glide {
namespace {

using engine::Object;
using engine::Vec3;

engine::Routine blend(engine::ObjectRef object, Vec3 (Object::*read)() const, void (Object::*write)(Vec3), Vec3 goal,
                      float seconds) {
    const Vec3 start = (*object.*read)();
    // With zero seconds the loop is skipped, so nothing is divided by zero and the goal is set at
    // once.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::clock::frameTime()) {
        (*object.*write)(engine::lerp(start, goal, elapsed / seconds));
        co_await engine::nextFrame();
        // The object may have been destroyed during the wait.
        if (!object) co_return;
    }
    (*object.*write)(goal);
}

}  // namespace

engine::Routine to(engine::ObjectRef object, Vec3 localPosition, float seconds) {
    return blend(object, &Object::localPosition, &Object::setLocalPosition, localPosition, seconds);
}

engine::Routine by(engine::ObjectRef object, engine::Vec2 offset, float seconds) {
    auto motion = to(object, object->localPosition() + Vec3(offset, 0), seconds);
    co_await motion;
}

engine::Routine toScale(engine::ObjectRef object, float scale, float seconds) {
    return blend(object, &Object::localScale, &Object::setLocalScale, Vec3(scale), seconds);
}

}  // namespace glide
