/*
 * Defines the static methods of the app's Java class for the desktop. The settings, device and
 * revenue records are built as JSON when asked for and leave as enciphered text, while links, mail
 * and the clipboard go to the desktop. Reported advertisement revenue is added up in the
 * preferences, from which the "fbst" record is later read. Calls with no counterpart here are only
 * logged.
 */
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/codec/json.h"
#include "core/codec/text_cipher.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "phone/java_classes.h"
#include "phone/method_table.h"

namespace phone {
namespace {

using std::string;

constexpr const char *package = "cometpop", *version = "1.0.1";

// Whoever reads a record has to undo both steps in reverse: decipher the text, then parse the
// JSON.
string encoded(const Json& record) { return codec::encodeNativeText(codec::dumpJson(record)); }

Json settingsRecord(const Settings& settings, const Device& device) {
    return {
        {"type", "desktop"},
        {"pg", package},
        {"pg_ver", version},
        {"isKobu", settings.variant == Variant::Sdk},
        {"host", settings.host},
        {"appKey", settings.appKey},
        {"appSecret", settings.appSecret},
        {"deviceID", device.id},
        {"localServer", settings.isLocalServer},
    };
}

// Built afresh at every call, so the resolution is the screen's size at that moment, written as in
// "1080,1920". The id stands under "aid" here and under "deviceID" in the settings record.
Json deviceRecord(const Device& device) {
    const Locale& locale = device.locale;
    return {
        {"pg_ver", version},
        {"uid", ""},
        {"aid", device.id},
        {"model", "desktop"},
        {"resolution", fmt::format("{},{}", engine::screen::width, engine::screen::height)},
        {"local", locale.name()},
        {"langCode", locale.language},
        {"country", locale.country},
        {"currency", locale.currency},
        {"currencySymbol", locale.currencySymbol},
    };
}

/// Percent-encoded, so that no text can add a recipient or a field to the link that it is put in.
string escaped(std::string_view text) {
    string result;
    // The bytes are unsigned because std::isalnum must not be given a negative value, and so that
    // each makes two hex digits: "é" in UTF-8 becomes "%C3%A9", and "&" becomes "%26".
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || std::string_view("-._@").find(char(byte)) != std::string_view::npos;
        result += isPlain ? string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return result;
}

void writeMail(const string& to, const string& title, const string& content) {
    engine::desktop::openLink(
        fmt::format("mailto:{}?subject={}&body={}", escaped(to), escaped(title), escaped(content)));
}

/// What advertisements have earned, kept in the preferences in millionths of a dollar.
namespace revenue {

constexpr double perDollar = 1e6;
// A cent is 10,000 millionths. The ceiling of 1,000 dollars keeps the stored totals within an int,
// whose largest value is 2,147,483,647.
constexpr int cent = 10'000, most = 1'000'000'000;
constexpr const char *dayKey = "phone.revenueDay", *todayKey = "phone.revenueToday", *restKey = "phone.revenueRest";

// Counts whole days since the Unix epoch, so a new day starts at midnight UTC and not at the
// player's midnight.
int today() { return int(engine::clock::unixMillis() / 86'400'000); }
// A total from another day counts as zero; it stays stored until the next add() replaces it.
int earnedToday() { return engine::preferences::getInt(dayKey) == today() ? engine::preferences::getInt(todayKey) : 0; }

void add(double dollars) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(dollars > 0)) return;
    // The limit is applied while the amount is still a double, since converting one that is too
    // large for the integer type is undefined.
    const auto earned = std::int64_t(std::round(std::min<double>(dollars * perDollar, most)));
    // The total must be written before the day. With the day stored first, earnedToday() would
    // take yesterday's total for today's and add to it.
    engine::preferences::setInt(todayKey, int(std::min<std::int64_t>(earnedToday() + earned, most)));
    engine::preferences::setInt(dayKey, today());
    // Keeps the part below a whole cent: a rest of 4,000 and earnings of 12,300 make 16,300, which
    // leaves 6,300, reported as 0.0063 dollars. Unlike the day's total, it carries over midnight.
    engine::preferences::setInt(restKey, int((engine::preferences::getInt(restKey) + earned) % cent));
}

/// The day's earnings that would put a player in the top tenth, fifth and so on; the day; its earnings; and what has
/// been earned since the last whole cent.
Json statistics() {
    return {
        {"top10", 0.5},
        {"top20", 0.3},
        {"top30", 0.2},
        {"top40", 0.1},
        {"top50", 0.05},
        {"lastDays", today()},
        {"lastAdRevenue", earnedToday() / perDollar},
        {"last001AdRevenue", engine::preferences::getInt(restKey) / perDollar},
    };
}

}  // namespace revenue
}  // namespace

void defineAppClass(const Settings& settings, const Device& device) {
    MethodTable methods("com.tarnwick.UAction");
    methods.add("isWhite", [] { return false; });
    // The lambdas hold copies of the settings and the device, because they are called long after
    // this function has returned.
    methods.add("loadData", [settings, device] { return encoded(settingsRecord(settings, device)); });
    methods.add("getDevice", [device] { return encoded(deviceRecord(device)); });

    methods.add<string>("copy", engine::desktop::setClipboard);
    methods.add<string, string, string>("email", writeMail);
    methods.add<string>("launch", [](const string& url) { engine::desktop::openLink(url); });
    methods.add("markApp", [] { engine::desktop::openLink(build_settings::storeUrl); });

    // Calls are matched by exact type, so the amount has to arrive as a double; a float would find
    // no method.
    methods.add<double>("onAdRevenue", revenue::add);
    methods.add("fbst", [] { return encoded(revenue::statistics()); });

    methods.addLogged("hideSplash");
    methods.addLogged<string, string>("event");
    methods.addLogged<int, int>("vibrator");
    methods.addLogged<string>("onLtv");
    methods.addLogged("paste");
    methods.addLogged<string, string>("share");
    methods.addLogged<string>("open");
    // These two answer with an empty text, where the methods above give an empty Value.
    methods.addLogged<string>("toast", string());
    methods.addLogged("exit", string());
    std::move(methods).define();
}

}  // namespace phone
