#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

/// What a player can see. A name here is the tail of an object's path, such as "SuccessfulPanel/main/btnVideo", with
/// "(Clone)" ignored. "SkinButton#3" is the third match.
namespace drive {

/// The first visible match in the order of the tree; absent when there is none.
engine::ObjectRef findVisible(std::string_view name);
inline bool isVisible(std::string_view name) { return bool(findVisible(name)); }
/// As `findVisible`, but raises when there is none.
engine::Object& visible(std::string_view name);

/// The visible texts on and under the object, in the order of the tree.
std::vector<std::string> textsOf(std::string_view name);
/// The first of them; empty when there is none.
std::string textOf(std::string_view name);

/// Every visible object with its text, one a line, indented by depth.
std::string visibleTree();

}  // namespace drive
