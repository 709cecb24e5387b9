#pragma once

#include "phone/device.h"
#include "phone/phone.h"

namespace phone {

/// com.tarnwick.UAction: the settings and device records, the clipboard, links and the revenue statistics.
void defineAppClass(const Settings& settings, const Device& device);

/// com.talvex.plugin.TalvexPlugin: placeholder advertisements and the reward-mode switch. It has no shop and no payout
/// service, and says so when asked.
void definePlugin(const Settings& settings, const Device& device);

/// java.util.HashMap of texts, which the SDK bridge can fill for a call that takes a map.
void defineHashMap();

}  // namespace phone
