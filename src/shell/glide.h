#pragma once

#include "engine/scene/object.h"

/// The even-paced motions of panels and notices. Each starts from where the object stands when the routine first runs,
/// ends exactly on its goal, and gives up quietly when the object is destroyed.
namespace glide {

engine::Routine to(engine::ObjectRef object, engine::Vec3 localPosition, float seconds);
engine::Routine by(engine::ObjectRef object, engine::Vec2 offset, float seconds);
engine::Routine toScale(engine::ObjectRef object, float scale, float seconds);

}  // namespace glide
