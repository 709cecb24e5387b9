/*
 * Holds the player's sign-in and rating record together with the id, the country's payout settings
 * and the texts and rewards that the server can replace. The record lives in `Info` and travels
 * with LocalData's document, while the player id and the time of the last reward have storage keys
 * of their own. Settings reach it by two ways: setGameSetting takes the login's block, and
 * updateGMSwitch takes the country table, from which switchCountry applies one row. Payout methods
 * are numbers that index two parallel arrays, and giftType lists those of the current country.
 */
#include "data/other_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/local_data.h"
#include "data/record_kinds.h"
#include "data/redeem_award.h"
#include "engine/platform/clock.h"
#include "game/level/level_manager.h"
#include "locale/word.h"

namespace {

constexpr int secondsPerDay = 86400;
constexpr const char* uidKey = "uid";
/// Far longer than any id a server gives out, and short enough to leave room in every message that carries it.
constexpr std::size_t longestUid = 256;
constexpr const char* lastRewardKey = "lastShowReward";

Json builtIn() {
    return Json::parse(R"({
        "isRating": 0, "rating_interval": 0, "signIn": {"signToday": false, "days": []},
        "spin": {"all": 0, "day": 0, "gift": [0, 0, 0]}, "login_day": 1
    })");
}

/// A row of the country table, read whole before any of it is applied.
struct CountryRow {
    // `at` throws on a missing member, so a row that lacks one never becomes a CountryRow.
    explicit CountryRow(const Json& row)
        : local(values::toText(row.at("local"))),
          currency(values::toText(row.at("currency"))),
          symbol(values::toText(row.at("symbol"))),
          types(values::toInts(row.at("types"))),
          dig(values::toInt(row.at("dig"))),
          rate(float(values::toDouble(row.at("rate")))) {}

    std::string local, currency, symbol;
    std::vector<int> types;
    int dig;
    float rate;
};

/// The payout method at that place of the list; 0, which is none, beyond its end.
int methodAt(const std::vector<int>& types, int index) {
    // With types {11, 7}, place 1 gives 7, and place 2 gives 0.
    return index >= 0 && index < std::ssize(types) ? types[index] : 0;
}

}  // namespace

Json OtherData::Info = builtIn();

std::map<std::string, std::string> OtherData::contract{
    {"txt", "If you have any question, Please\nfeedback to our YouTube: "},
    {"url", build_settings::contactUrl},
    {"privacyurl", build_settings::privacyUrl},
};

std::vector<int> OtherData::Rating_Config{15, 40, 60, 80, 9999};

Json OtherData::BottleGift = {
    {"enable", true}, {"interval_time", 90}, {"interval_time2", 180}, {"duration", 20}, {"full_tool", 2}};

Json OtherData::SIGN_CONFIG = Json::parse(R"([
    {"type": "Card", "num": 5},  {"type": "Credit", "num": 200},
    {"type": "Card", "num": 15}, {"type": "Credit", "num": 500},
    {"type": "Card", "num": 20}, {"type": "Credit", "num": 1000},
    {"type": "Card", "num": 50}, {"type": "Credit", "num": 500}
])");

const std::map<std::string, std::string> OtherData::giftPhonePre{{"dana", "+62"}, {"qiwi", "+7"}};

// A method's number is its index here and in gift_names, so the two arrays must keep the same
// order and length: 11 is "dana" here and "DANA" there.
const std::array<std::string_view, 28> OtherData::gifts{
    "",       "ama",      "goo",  "steam", "play",      "xbox",   "ituns", "pay",   "red",  "visa",
    "master", "dana",     "oxxo", "pic",   "truemoney", "pago",   "qiwi",  "ovo",   "zalo", "gcash",
    "ubank",  "webmoney", "scb",  "boost", "momo",      "seguro", "grab",  "paypay"};

const std::array<std::string_view, 28> OtherData::gift_names{
    "",           "Amazon",       "GooglePlay",  "Steam",  "Playstation", "Xbox",    "iTunes",
    "PayPal",     "微信红包",     "VISA",        "Master", "DANA",        "OXXO",    "PicPay",
    "True Money", "Mercado Pago", "Qiwi Wallet", "OVO",    "ZaloPay",     "Gcash",   "UBank",
    "WebMoney",   "SCB",          "Boost",       "MOMO",   "PagSeguro",   "GrabPay", "PayPay"};

OtherData::OtherData() : BFormat("OtherData") {}

void OtherData::reset() { Info = builtIn(); }

Json OtherData::getInfo() { return Info; }

void OtherData::toInfo(const Json& data) { records::merge(Info, builtIn(), data); }

void OtherData::clearYesterdayData() {
    // Written into the record so that the next save carries it.
    Info["login_day"] = login_days;
    Json& signIn = getSingIn();
    signIn["signToday"] = false;
    Json& days = signIn["days"];
    // Starts a new round after seven sign-ins, or when the last one lies more than a day before
    // this login. With a last sign-in at 100000, a login at 180000 keeps the list (the limit is
    // 93600), and one at 190000 clears it (103600).
    if (days.size() > 6 || (!days.empty() && values::toLong(days.back()) < login_time - secondsPerDay)) days.clear();
}

void OtherData::setGameSetting(const Json& game_settings) {
    const auto take = [&](std::string_view key, auto apply) { records::takeSetting(game_settings, key, apply); };
    take("link", [](const Json& link) { small_link = codec::dumpJson(link); });
    if (game_settings.contains("SIGN_CONFIG")) {
        take("sign", [](const Json& rows) { SIGN_CONFIG = Utils::getArrayListFromObj(rows); });
    }
    take("Rating_Config", [](const Json& list) {
        // Built and checked in a local list first, so that a bad or empty setting leaves the old
        // thresholds in place.
        auto thresholds = values::toInts(Utils::getArrayListFromObj(list));
        if (thresholds.empty()) throw std::invalid_argument("the list is empty");
        Rating_Config = std::move(thresholds);
    });
    take("contract", [](const Json& value) {
        // Parsed before the clear, so that a value which fails to parse leaves the old texts.
        // After it the server's set replaces the whole map, and a built-in key that it lacks is
        // gone.
        const Json texts = Utils::getDictionaryFromObj(value);
        contract.clear();
        for (const auto& [key, text] : texts.items()) contract[key] = values::toText(text);
    });
    take("BottleGift", [](const Json& gift) { BottleGift = Utils::getDictionaryFromObj(gift); });
    take("GameCreditBig", [](const Json& coins) { gameCreditBig = codec::dumpJson(coins); });
}

void OtherData::updateUid(const std::string& uid) {
    if (uid.size() > longestUid) {
        UtilsLog::log(fmt::format("The login's player id is {} characters long, and is not taken", uid.size()));
        // Falls back to the stored id, or to the one in memory if none is stored. The long one is
        // never written to the device.
        userid = getUid();
        return;
    }
    UtilsLog::log("登录返回的uid " + uid);
    // An empty id from the login does not erase the known one.
    if (uid.empty()) {
        userid = getUid();
    } else {
        userid = uid;
        LocalSave::get().setItem(uidKey, uid);
    }
}

std::string OtherData::getUid() {
    std::string stored = LocalSave::get().getItem(uidKey);
    // Sent with every message, such an id would keep each of them, the login too, from ever leaving.
    if (stored.size() > longestUid) {
        UtilsLog::log(fmt::format("The stored player id is damaged ({} characters), and the next login asks anew",
                                  stored.size()));
        LocalSave::get().removeItem(uidKey);
        stored.clear();
    }
    // With nothing stored, `userid` keeps its value and is returned as it is.
    if (!stored.empty()) userid = std::move(stored);
    return userid;
}

bool OtherData::is24HoursNew() {
    const std::int64_t age = std::int64_t(Utils::currentSecond()) - reg_time;
    // A registration time ahead of the clock gives a negative age, which does not count as new;
    // nor does an age of exactly 0 or 86400.
    return age > 0 && age < secondsPerDay;
}

int OtherData::gameCurrentLevel() { return Game::LevelManager::CompletedLevel(); }

double OtherData::GetLastShowReward() {
    // Below 0 stands for not read yet; from then on the value in memory answers.
    if (lastShowReward >= 0) return lastShowReward;
    // Set before reading, so that a missing or damaged entry counts as 0 and is not read again on
    // the next call.
    lastShowReward = 0;
    try {
        const std::string stored = LocalSave::get().getItem(lastRewardKey);
        if (!stored.empty()) lastShowReward = numbers::parseDouble(stored);
    } catch (const std::exception& error) {
        UtilsLog::log(error.what());
    }
    return lastShowReward;
}

double OtherData::localSeconds() {
    const std::int64_t millis = engine::clock::unixMillis();
    // Shifts Unix time by the zone's offset, in seconds east of UTC, and keeps the fraction. At
    // UTC+7, 1500 ms becomes 1.5 + 25200 = 25201.5. Such a value compares only with others from
    // this method, not with plain Unix seconds.
    return double(millis) / 1000 + double(Utils::GetDateTime(millis / 1000).tm_gmtoff);
}

void OtherData::UpdateLastShowReward() {
    lastShowReward = localSeconds();
    LocalSave::get().setItem(lastRewardKey, numbers::plain(lastShowReward));
}

void OtherData::updateGMSwitch(const Json& data, const std::string& countryValue) {
    UtilsLog::log("updateGMSwitch>>>> country " + countryValue);
    UtilsLog::log(data);
    // Anything but an object leaves the table as it was, and the country is then looked up in the
    // old one.
    if (data.is_object()) GMSwitch = data;
    updateCountry(countryValue);
}

void OtherData::updateCountry(const std::string& countryPar) {
    // An empty country keeps the last known one.
    if (!countryPar.empty()) systemCountry = countryPar;
    if (GMSwitch.contains("tempCountry")) country = countryPar;
    switchCountry(countryPar);
}

void OtherData::switchCountry(const std::string& countryPar) {
    std::optional<CountryRow> row;
    // Reads the whole row into `row` before anything changes. If a member is missing or of a wrong
    // kind, `row` stays empty, and the method returns with the former country's settings complete.
    records::takeSetting(GMSwitch, countryPar, [&](const Json& value) { row.emplace(value); });
    if (!row) return;

    Word::local = row->local;
    Word::updateLocalCurrency(row->currency, row->symbol);
    updateCurrency(row->currency);
    // The row was found above, so `[]` adds no entry to the table.
    updateGiftType(GMSwitch[countryPar]);
    updateGiftDig(row->dig);
    updateGiftRate(row->rate);
    // Posted last, so that listeners find language, currency and payout settings already switched.
    Notificationcenter::getInstance().onNotification(EventID::GM_SWITCH);
}

void OtherData::updateCurrency(const std::string& currency) { giftCurrency = currency; }

void OtherData::updateGiftType(const Json& row) {
    auto types = values::toInts(row.at("types"));
    // One number out of range rejects the whole list, because giftString looks the numbers up with
    // `at`, which would throw: {11, 40} keeps the former list.
    if (std::ranges::all_of(types, [](int type) { return type >= 0 && type < std::ssize(gifts); })) {
        giftType = std::move(types);
    }
}

void OtherData::updateGiftDig(int dig) {
    // A negative value keeps the former one.
    if (dig >= 0) giftDig = dig;
}

void OtherData::updateGiftRate(float rate) {
    if (giftRate > 0) giftRate = rate;
}

std::string OtherData::getGIftName(int cardIndex, const std::optional<std::vector<int>>& types) {
    // A list passed in takes the place of the country's own. If the place holds no method, the
    // index itself is read as a method's number: with {11, 7}, index 1 gives "PayPal" through 7,
    // and index 12 lies beyond the end and gives "OXXO".
    const int method = methodAt(types.value_or(giftType), cardIndex);
    return getRealGIftName(method != 0 ? method : cardIndex);
}

std::string OtherData::getGIftNameByCard(std::string_view cardType) { return getGIftName(getGiftTypeByCard(cardType)); }

int OtherData::getGiftTypeByCard(std::string_view cardType) {
    // The country's list has the method for RedeemAward::award first, and the one for every other
    // card type second.
    return methodAt(giftType, cardType == RedeemAward::award ? 0 : 1);
}

// A place beyond the list gives method 0, whose entry is the empty string.
std::string OtherData::giftString(int index) { return std::string(gifts.at(methodAt(giftType, index))); }

std::string OtherData::getRealGIftName(int index) {
    return index >= 0 && index < std::ssize(gift_names) ? std::string(gift_names[index]) : std::string();
}

// A reference into `Info`, so that what callers change is part of the next save.
Json& OtherData::getSingIn() { return Info["signIn"]; }

Json OtherData::GetTodayAward() {
    // Also keeps `size() - 1` below from wrapping around on an empty table.
    if (SIGN_CONFIG.empty()) return {};
    // The number of sign-ins so far picks the row: none gives the first, three give the fourth.
    // Past the end the last row repeats.
    return SIGN_CONFIG[std::min(getSingIn()["days"].size(), SIGN_CONFIG.size() - 1)];
}

void OtherData::SignInToday() {
    Json& signIn = getSingIn();
    // A second call on the same day adds no entry and causes no upload.
    if (values::toFlag(signIn["signToday"])) return;
    // clearYesterdayData later compares this time with the next login's to see whether the round
    // goes on.
    signIn["days"].push_back(login_time);
    signIn["signToday"] = true;
    LocalData::Instance().saveDataToServer();
}

void OtherData::updateInviteCount(int count, float credit) {
    // Kept outside `Info`, so the saved record does not carry either value.
    invite_count = count;
    invite_credit = credit;
}
