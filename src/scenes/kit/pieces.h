#pragma once

#include "scenes/kit/kit.h"

/// What the kit's own source files share.
namespace kit {

/// The new object at the end of a path. Along an axis with no size it spans its parent, less `inset` at each end.
engine::Object& make(Node parent, std::string_view path, Place place, float inset = 0);

/// The size that was asked for, or the usual one along each axis that was left out.
Vec2 sizeOr(Vec2 size, Vec2 usual);

/// A new object that shows a picture over its whole rectangle.
engine::Image& surface(Node parent, std::string_view path, Place place, std::string_view image);

/// Gives letters an outline and a lip of one colour.
engine::TextDecoration outlined(Color color);

}  // namespace kit
