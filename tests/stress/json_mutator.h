#pragma once

#include <string>
#include <string_view>

#include "engine/platform/random.h"

namespace stress {

/// The text with one of its JSON values changed, so that it still parses and gets to the code that reads it. Values
/// that are JSON texts themselves, plain or packed, are changed from within. Any other text gets libFuzzer's changes.
std::string mutateJson(std::string_view text, engine::Generator& dice);
std::string mutateBytes(std::string bytes);

}  // namespace stress
