#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/values.h"
#include "data/game_data.h"

/// The numbers that the advertisement rules keep. They stop at the ends of the range rather than overflow.
namespace ad_counts {

/// The key of the weight that makes an interstitial due.
inline const std::string interWeight = "interShowValue";

inline int sum(int count, int more) {
    return int(std::clamp<std::int64_t>(std::int64_t(count) + more, INT_MIN, INT_MAX));
}

/// An entry of the game record.
inline int get(const std::string& key) { return values::toInt(values::member(GameData::Info, key)); }
inline void add(const std::string& key, int more) { GameData::Info[key] = sum(get(key), more); }

}  // namespace ad_counts
