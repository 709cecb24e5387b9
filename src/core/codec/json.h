#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Records and every other JSON value. Members keep their order, which is part of the wire and stored formats.
using Json = nlohmann::ordered_json;

namespace codec {

inline constexpr int maxJsonDepth = 128;

/// For any text from outside the program. Raises Json::parse_error when it is no JSON, and std::length_error when it
/// nests deeper than `maxJsonDepth`, since copying or writing such a value could exhaust the stack, or is
/// far wider than any sound text.
Json parseJson(std::string_view text);
/// Raises std::length_error where `parseJson` would, also for a text that would make another one too deep or too wide
/// once it is written `levels` deep into that, beside `values` values of its own.
void checkJson(std::string_view text, int levels = 0, std::size_t values = 0);

/// Compact text. Bytes that are not UTF-8 become U+FFFD, so writing never fails.
std::string dumpJson(const Json& value);
/// The same, one member a line, indented by two blanks a level.
std::string dumpJsonIndented(const Json& value);

}  // namespace codec
