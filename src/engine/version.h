#pragma once

namespace engine {

inline constexpr const char* version = "1.0";

}  // namespace engine
