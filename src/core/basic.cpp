/*
 * Fills the game's global settings from two records that the phone's side supplies, one about the
 * build and one about the device. The statics hold built-in values first, and `init` overwrites
 * only those for which a record has a value. Code that reads them before `init` therefore sees the
 * built-in ones.
 */
#include "core/basic.h"

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "engine/platform/screen.h"
#include "native/andrio.h"

namespace {

void takeText(const Json& record, std::string_view key, std::string& setting) {
    // A null value leaves the setting alone, but an empty text is a value and replaces it.
    if (const Json& value = values::member(record, key); !value.is_null()) setting = values::toText(value);
}

/// A value that is no flag leaves the setting as it is: start-up must not end at a damaged record.
void takeFlag(const Json& record, std::string_view key, bool& setting) {
    const Json& value = values::member(record, key);
    if (value.is_null()) return;
    try {
        // If the conversion raises, the assignment doesn't happen, so the handler logs the value
        // that is still in force.
        setting = values::toFlag(value);
    } catch (const std::invalid_argument& error) {
        UtilsLog::log(fmt::format("The settings record's {:?} is no flag ({}), and {} stays", key, error.what(),
                                  setting ? "true" : "false"));
    }
}

}  // namespace

std::string Basic::server = build_settings::server;
std::string Basic::appKey = build_settings::appKey;
std::string Basic::appSecret = build_settings::appSecret;
std::string Basic::star_email = build_settings::starEmail;

void Basic::init() {
    const Json settings = Andrio::getVerInfo();
    takeText(settings, "type", nativeType);
    takeText(settings, "pg_ver", VERSION);
    takeFlag(settings, "isKobu", isKobu);
    takeText(settings, "appKey", appKey);
    takeText(settings, "appSecret", appSecret);

    const Json device = Andrio::getSysInfo();
    takeText(device, "local", local);
    takeText(device, "langCode", langCode);
    takeText(device, "country", country);
    takeText(device, "currencySymbol", currencySymbol);
    takeText(device, "currency", currency);

    // A quotient of whole numbers: 0 on any portrait screen.
    const engine::Size pixels = engine::screen::pixels();
    // A screen of 1080x1920 gives 0, which is not above 0.56, so the padding stays 75; 1920x1080
    // gives 1 and clears it, as does a square screen. The test for a positive height comes first
    // to avoid dividing by zero. Nothing here puts the padding back once it is cleared.
    if (pixels.y > 0 && SCALE_PADDING < float(pixels.x / pixels.y)) TOP_PADDING = 0;
}
