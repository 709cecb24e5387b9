/*
 * Makes the record that a new player starts with, checks stored records against that same shape,
 * and builds the data of the login answer. A login first counts the day in the player's record and
 * only then copies the counts out of it, so the answer includes today. The settings and the
 * country table are built from constants here.
 */
#include "server/login.h"

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "server/orders.h"

namespace server {
namespace {

constexpr int secondsPerDay = 86400;

/// A reward tile gives 10 to 20 diamonds, and boxes and skins both rate a diamond at ten coins.
constexpr int coinsPerRewardTile = 150;

/// The settings, packed, unless the game says that it has these very ones.
Json settingsBlock(const std::string& knownHash) {
    const std::string settings = codec::dumpJson({{"GameCreditBig", coinsPerRewardTile}});
    // The hash is taken over the unpacked text, so when the settings change, a game that sends the
    // old hash gets the new text.
    const std::string hash = codec::toHex(codec::md5(settings));
    return {{"hash", hash}, {"zip", hash == knownHash ? "" : codec::packText(settings)}};
}

/// Nothing is paid out here, so every country has the built-in payout methods and no exchange rate.
Json countryTable() {
    constexpr struct {
        const char *code, *locale, *currency, *symbol;
        int decimals;
    } countries[] = {
        {"US", "en_US", "USD", "$", 2},  {"GB", "en_GB", "GBP", "£", 2}, {"ES", "es_ES", "EUR", "€", 2},
        {"MX", "es_MX", "MXN", "$", 2},  {"PT", "pt_PT", "EUR", "€", 2}, {"BR", "pt_BR", "BRL", "R$", 2},
        {"ID", "id_ID", "IDR", "Rp", 0},
    };
    Json table = Json::object();
    for (const auto& country : countries) {
        table[country.code] = {{"local", country.locale}, {"currency", country.currency}, {"symbol", country.symbol},
                               {"types", {7, 0}},         {"dig", country.decimals},      {"rate", 1}};
    }
    table["tempCountry"] = true;
    return table;
}

// Days are whole Unix days, which turn at midnight UTC. With last_day 20000, a login on day 20001
// adds one to both counts; one on day 20003 adds one to login_days and restarts cons_active_days
// at 1. A second login on the same day, or a clock set back, changes nothing.
void countDay(Json& player, std::int64_t now) {
    const std::int64_t today = now / secondsPerDay, lastDay = player.at("last_day");
    if (today <= lastDay) return;
    player["login_days"] = player.at("login_days").get<std::int64_t>() + 1;
    player["cons_active_days"] = today == lastDay + 1 ? player.at("cons_active_days").get<std::int64_t>() + 1 : 1;
    player["last_day"] = today;
}

}  // namespace

// The first day is already counted here, so countDay adds nothing for a login on that same day.
Json newPlayer(const std::string& uid, std::int64_t now) {
    return {
        {"uid", uid},
        {"invite_code", codec::toHex(codec::md5(uid)).substr(0, 6)},
        {"reg_time", now},
        {"last_day", now / secondsPerDay},
        {"login_days", 1},
        {"cons_active_days", 1},
        {"video_cnt", 0},
        {"preferences", Json::object()},
        {"orders", Json::array()},
    };
}

void checkPlayer(const Json& record) {
    // This must come before the loop, as it makes sure that "orders" is there and is an array. The
    // model's own array is empty, so each order needs a check of its own.
    requireLike(record, newPlayer("", 0));
    for (const Json& order : record["orders"]) checkOrder(order);
}

Json welcome(Request& login, bool isDeveloper) {
    countDay(login.player, login.now);
    const Json countries = countryTable();
    // A missing "country" ends as "US", but a missing "info" raises.
    std::string country = login.data.at("info").value("country", "");
    if (!countries.contains(country)) country = "US";

    Json data = {
        {"b", false},
        {"basic", {{"show_invite", false}}},
        {"invited", false},
        {"gm_user", isDeveloper},
        {"user_ver", 1},
        {"now", login.now},
        {"game_settings_info", settingsBlock(login.data.at("game_settings_info").at("hash"))},
        {"local", countries},
        {"country", country},
        {"ip_country", country},
    };
    for (const char* key :
         {"uid", "invite_code", "reg_time", "login_days", "cons_active_days", "video_cnt", "preferences"}) {
        data[key] = login.player.at(key);
    }
    return data;
}

}  // namespace server
