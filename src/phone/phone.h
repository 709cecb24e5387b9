#pragma once

#include <optional>
#include <string>

#include "phone/device.h"

/// A stand-in for the two Java classes that the game finds on a phone, and for the one class of Java's own that it
/// uses. Nothing that it is told leaves the machine.
namespace phone {

/// The SDK-driven build, with advertisements and the reward-mode switch, or the plain one.
enum class Variant { Sdk, Plain };

/// When there is an advertisement to show: always, a moment after it is first asked for, or never.
enum class Ads { Ready, Late, None };

struct Settings {
    /// The gateway's WebSocket address and the credentials for it.
    std::string host, appKey, appSecret;
    /// Tells the game that the gateway is the one inside the program, which pays nothing out.
    bool isLocalServer = false;
    /// Without one, the system's.
    std::optional<Locale> locale;
    Variant variant = Variant::Sdk;
    /// The reward-mode switch that the plugin reports.
    bool rewards = true;
    Ads ads = Ads::Ready;
};

/// Defines the classes for the rest of the run. Call it before the first scene, once the data folder is chosen: the
/// device's id is kept there.
void install(const Settings& settings);

}  // namespace phone
