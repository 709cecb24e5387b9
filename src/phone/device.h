#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phone {

struct Locale {
    std::string language, country;  ///< "pt" and "BR".
    std::string currency, currencySymbol;

    /// From a name such as "es", "pt-BR" or "id_ID.UTF-8"; nothing when it is none. A language alone gets its usual
    /// country.
    static std::optional<Locale> parse(std::string_view name);
    /// The one that the environment names for messages, or else American English.
    static Locale ofSystem();

    std::string name() const { return language + "_" + country; }
};

/// What both Java classes know of the phone.
struct Device {
    std::string id;
    Locale locale;
};

/// The id of this installation, made at the first call and kept in the data folder. It has a file of its own so that
/// the server still knows the device when the preferences are lost.
std::string installationId();

}  // namespace phone
