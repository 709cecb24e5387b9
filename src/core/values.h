#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/codec/json.h"

/// Reads a value of a record as the type that the caller needs, whichever way the server or an older save wrote it.
/// Null reads as 0, false or the empty text. A value of the wrong kind raises std::invalid_argument, and one out of
/// range std::overflow_error.
namespace values {

/// A fraction is rounded, halves to even; a flag gives 1 or 0; a text is parsed.
int toInt(const Json& value);
std::int64_t toLong(const Json& value);
double toDouble(const Json& value);
/// A number is true unless it is 0; a text must be "true" or "false", in any letter case.
bool toFlag(const Json& value);
/// A text as it is, a number or flag in its plain form, an object or list as indented JSON.
std::string toText(const Json& value);

/// A list, element by element.
std::vector<int> toInts(const Json& list);

/// The member of that name; null when there is none, or when `record` is no object.
const Json& member(const Json& record, std::string_view key);

}  // namespace values
