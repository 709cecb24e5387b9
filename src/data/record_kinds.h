#pragma once

#include <functional>
#include <string_view>

#include "core/codec/json.h"

/// Stored records and the server's settings come from outside, and their readers raise on a value of the wrong kind.
/// These keep such a value out, so that it costs that one entry and not the game.
namespace records {

/// The record `given` without the values that cannot stand in for their built-in counterparts, each of which is
/// logged. A number or flag that came in another form is converted. Members that are not built in pass as they are.
Json fitting(const Json& builtIn, const Json& given);

/// Lays the fitting values of `given` over `info`.
void merge(Json& info, const Json& builtIn, const Json& given);

/// Hands the member of the settings, if there is one, to `take`. If that raises, the setting is logged as left out.
void takeSetting(const Json& settings, std::string_view key, const std::function<void(const Json&)>& take);

}  // namespace records
