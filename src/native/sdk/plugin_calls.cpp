/*
 * Holds the bridge methods that do more than forward one call: logging around initialisation,
 * conversion of the time, and skipping empty configuration requests.
 */
#include "native/sdk/plugin_calls.h"

#include <cmath>

#include "core/numbers.h"
#include "engine/platform/log.h"

namespace TalvexNS {

const TalvexApiGame2Android TalvexApiGame2Android::instance;

void TalvexApiGame2Android::init(Text version) const {
    engine::log::info("[TalvexAndroid ] _init -2");
    call("init", {version});
    engine::log::info("[TalvexAndroid ] _init -3");
}

std::int64_t TalvexApiGame2Android::serverTimeMillis() const {
    return numbers::roundToLong(std::trunc(call<float>("serverTimeMillis")));
}

void TalvexApiGame2Android::pMaxGetConfig(const std::vector<int>& configIs) const {
    // An empty list makes no Java call; {3, 7} is sent as the text {"conf_ids":[3,7]}.
    if (!configIs.empty()) call("pMaxGetConfig", {codec::dumpJson({{"conf_ids", configIs}})});
}

}  // namespace TalvexNS
