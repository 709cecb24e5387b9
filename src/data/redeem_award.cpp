/*
 * Holds the coin and diamond balances in one shared JSON record and draws random rewards from
 * tables of bounds and ranges. An update changes the record first, then saves it, and posts its
 * event last, so a listener that reads the balance sees the new one. A draw takes a balance or a
 * progress as its key and uses the first row whose bound lies above that key. Settings from the
 * server can replace the built-in tables, but only after a whole table has been read without
 * failure. Roll-backs return the gains they took away, so that these can be added again to
 * whatever balance stands later.
 */
#include "data/redeem_award.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/basic.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/record_kinds.h"

namespace {

// Serves as the starting record, as the state after a reset, and as the defaults that toInfo hands
// to the merge.
Json builtIn() {
    return {{"allDiamon", 0.0}, {"allCardDiamon", 0}, {"allCoin", 0},
            {"totalCount", 0},  {"todayCount", 0},    {"cardNew", false}};
}

// Runs after the record has changed, since the event carries no amount and listeners have to read
// the balance themselves.
void post(const char* event) { Notificationcenter::getInstance().onNotification(event); }

/// The nearest value that a 32-bit integer can hold. A double holds every sum of two such integers exactly.
double saturated(double value) {
    return std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// A debt stands until credits pay it: forgiven at the next change, it would let the same balance be spent twice.
template <class Number>
Number noticingDebt(Number balance) {
    // The debt is only logged, and only in debug builds. The number goes back unchanged, so 50
    // coins less 80 leave -30, and a later credit of 100 gives 70.
    if (balance < 0 && Basic::isDebug()) UtilsLog::log("err:Print Stack: card number is 0");
    return balance;
}

// Bounds and keys both pass through float, so they are compared at the same precision. A key of
// 99.999999999 becomes 100 and no longer falls below a bound of 100.
float floatOf(const Json& value) { return float(values::toDouble(value)); }

/// A draw from the first row whose bound is above `key`.
std::optional<double> drawFrom(const Json& table, float key) {
    // The first match wins, so the order of the rows matters. The comparison is strict: with
    // bounds of 100 and 300, a key of 100 skips the first row and draws from the second.
    for (const Json& row : table) {
        if (floatOf(row["balance"]) > key) return Utils::randomFromList(row["pay"], 2);
    }
    // The key is at or above every bound, or the table is empty. The caller decides what that
    // means: another table or the fixed amount.
    return {};
}

constexpr double drawWithoutRow = 0.01;

// balances and rollBackTo loop over these keys, but addGains names each one itself, so a new key
// has to be added there too.
constexpr const char* movedByPlay[] = {"allCoin", "allDiamon", "allCardDiamon"};

/// A table from the server, with every row's bound and pair checked, so that no later draw can fail.
Json readTable(const Json& value, const char* boundKey, const char* pairKey) {
    Json table = Json::array();
    for (const Json& element : Utils::getArrayListFromObj(value)) {
        Json row = Utils::getDictionaryFromObj(element);
        // The converted pair is stored back into the row, so draws work on the converted array and
        // not on what the server sent.
        Json& pair = row.at(pairKey) = Utils::getArrayListFromObj(row.at(pairKey));
        // The result is dropped: the conversion runs here so that a bad bound fails now and not in
        // the middle of a draw.
        values::toDouble(row.at(boundKey));
        for (const int end : {0, 1}) {
            const double amount = values::toDouble(pair.at(end));
            // An amount that clamping would change does not fit a 32-bit integer: 3000000000 would
            // become 2147483647, so the whole table is rejected. The exception leaves before the
            // caller assigns anything.
            if (amount != saturated(amount)) throw std::overflow_error("an amount is too large for a balance");
        }
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace

Json RedeemAward::Info = builtIn();
const std::vector<int> RedeemAward::hardLevelArray = hardLevelNum();
Json RedeemAward::GemBase = gemBase();
Json RedeemAward::GemPayNew = gemPayNew();
Json RedeemAward::GemPay2 = gemPay2();
Json RedeemAward::CoinPay = coinPay();
Json RedeemAward::JigsawPay = jigsawPay();
Json RedeemAward::GemRankScore = gemRankScore();

RedeemAward::RedeemAward() : BFormat("RedeemAward") {}

int RedeemAward::getCurrentCoin() { return values::toInt(Info["allCoin"]); }

double RedeemAward::getCurrentDiamond() { return values::toDouble(Info["allDiamon"]); }

std::string RedeemAward::getCurrentDiamondStr() { return numbers::upToTwoDecimals(getCurrentDiamond()); }

void RedeemAward::updateCoidNumber(int num, int type, bool) {
    const int before = noticingDebt(getCurrentCoin());
    // The sum is made in double and clamped before the cast. At 2147483647 coins, a credit of 100
    // leaves the balance there instead of overflowing. Any type other than add subtracts.
    Info["allCoin"] = int(saturated(type == add ? double(before) + num : double(before) - num));
    UtilsLog::log(fmt::format("维护金币:{},前：{},后:{}", num, before, getCurrentCoin()));
    LocalData::Instance().saveDataToServer();
    post(EventID::FRESH_COIN);
    UtilsLog::log(fmt::format("维护金币结束:{}", getCurrentCoin()));
}

void RedeemAward::updateDiamondNum(double num, int type, bool) {
    using numbers::plain;
    const double before = noticingDebt(getCurrentDiamond());
    const double after = type == add ? before + num : before - num;
    // The check comes before the record is touched, so a refused amount changes, saves and posts
    // nothing.
    if (!std::isfinite(after)) return UtilsLog::logError(fmt::format("A diamond amount of {} is refused", num));

    Info["allDiamon"] = after;
    // Only credits count here and spending does not lower it, so the gap between this total and
    // the balance grows with what was spent. randomDiamondNum relies on that gap.
    if (type == add) Info["allCardDiamon"] = saturated(num + values::toInt(Info["allCardDiamon"]));
    UtilsLog::log(fmt::format("维护钻石:{},前：{},后:{}", plain(num), plain(before), plain(after)));
    LocalData::Instance().saveDataToServer();
    post(EventID::FRESH_DIAMOND);
    UtilsLog::log("维护钻石结束:" + plain(getCurrentDiamond()));
}

void RedeemAward::localUpdateCoidNumber(int diamondNum, int num) {
    const double diamonds = getCurrentDiamond();
    Info["allCoin"] = int(saturated(double(getCurrentCoin()) + num));
    UtilsLog::log(fmt::format("增加金币:{}", num));
    LocalData::Instance().saveDataToLocal();
    post(EventID::FRESH_COIN);
    // Without diamonds, the coins are already saved and posted, and FRESH_DIAMOND stays out. A
    // negative amount is ignored in the same way.
    if (diamondNum <= 0) return;

    // The total in allCardDiamon is left alone, so these diamonds raise the balance but not the
    // key for GemPayNew.
    Info["allDiamon"] = diamonds + diamondNum;
    UtilsLog::log(fmt::format("增加钻石:{}", diamondNum));
    LocalData::Instance().saveDataToLocal();
    post(EventID::FRESH_DIAMOND);
}

double RedeemAward::randomCoinNum() { return drawFrom(CoinPay, float(getCurrentCoin())).value_or(drawWithoutRow); }

double RedeemAward::randomBaseDiamondNum() {
    return drawFrom(GemBase, floatOf(Info["allDiamon"])).value_or(drawWithoutRow);
}

double RedeemAward::randomDiamondNum() {
    const float earned = floatOf(Info["allCardDiamon"]), held = floatOf(Info["allDiamon"]);
    // With 250 earned and 200 held the gap is 50, and a new player draws from GemPayNew by 250: 40
    // to 60 in the built-in table. With 100 held the gap is 150, and GemPay2 is drawn by 100: 140
    // to 160.
    const bool hasSpentLittle = earned - held < 100;
    if (OtherData::user_ver > 0 && hasSpentLittle) {
        // Once the total earned passes the last bound of GemPayNew, the draw falls through to
        // GemPay2, which is keyed by the balance.
        if (const auto amount = drawFrom(GemPayNew, earned)) return *amount;
    }
    return drawFrom(GemPay2, held).value_or(drawWithoutRow);
}

double RedeemAward::randomSkinsNum(float number) { return drawFrom(JigsawPay, number).value_or(drawWithoutRow); }

Json RedeemAward::getLeverScoreNum(int score) {
    for (const Json& row : GemRankScore) {
        // Returns the row's pair itself and draws nothing. In the built-in table a score of 1700
        // is not below the first bound, so it gets the second pair, 200 and 8. Beyond the last
        // bound the result is an empty array.
        if (values::toDouble(row["score"]) > score) return row["value"];
    }
    return Json::array();
}

void RedeemAward::reset() { Info = builtIn(); }

Json RedeemAward::balances() {
    Json held = Json::object();
    for (const char* key : movedByPlay) held[key] = Info[key];
    return held;
}

Json RedeemAward::rollBackTo(const Json& earlier) {
    Json gains = Json::object();
    for (const char* key : movedByPlay) {
        // The gain has to be taken before the next line overwrites the value. If coins went from
        // 500 to 620, the gain is 120 and the record returns to 500.
        gains[key] = values::toDouble(Info[key]) - values::toDouble(values::member(earlier, key));
        Info[key] = values::member(earlier, key);
    }
    return gains;
}

void RedeemAward::addGains(const Json& gains) {
    // Gains are added to the present balance and do not replace it: 120 on top of 700 gives 820.
    // Coins are clamped because they are stored as an int.
    Info["allCoin"] = int(saturated(getCurrentCoin() + values::toDouble(gains["allCoin"])));
    Info["allDiamon"] = getCurrentDiamond() + values::toDouble(gains["allDiamon"]);
    Info["allCardDiamon"] = values::toDouble(Info["allCardDiamon"]) + values::toDouble(gains["allCardDiamon"]);
    post(EventID::FRESH_COIN);
    post(EventID::FRESH_DIAMOND);
}

Json RedeemAward::getInfo() { return Info; }

void RedeemAward::toInfo(const Json& data) {
    // One balance other than 0 is enough to keep the record, and a debt counts as such.
    if (getCurrentCoin() != 0 || getCurrentDiamond() != 0) return;
    records::merge(Info, builtIn(), data);
    post(EventID::FRESH_COIN);
    post(EventID::FRESH_DIAMOND);
}

void RedeemAward::clearYesterdayData() { Info["todayCount"] = 0; }

void RedeemAward::setGameSetting(const Json& game_settings) {
    const auto takeTable = [&](const char* key, Json& table, const char* bound = "balance", const char* pair = "pay") {
        // The assignment happens only when readTable returns, so a table that fails keeps its
        // previous rows and the other tables are still taken.
        records::takeSetting(game_settings, key, [&](const Json& rows) { table = readTable(rows, bound, pair); });
    };
    takeTable("GemBase", GemBase);
    takeTable("GemPayNew", GemPayNew);
    takeTable("GemPay2", GemPay2);
    takeTable("CoinPay", CoinPay);
    takeTable("JigsawPay", JigsawPay);
    // This table names its bound and pair differently, because getLeverScoreNum reads "score" and
    // "value".
    takeTable("Record", GemRankScore, "score", "value");
}

Json RedeemAward::bulidPayDic(int balance, float min, float max) { return {{"balance", balance}, {"pay", {min, max}}}; }

Json RedeemAward::bulidScoreDic(int balance, float min, float max) {
    return {{"score", balance}, {"value", {min, max}}};
}

Json RedeemAward::gemBase() {
    // Bounds rise from row to row, as the first-match search needs. A balance of 85000 reaches the
    // row for 90000, whose range is 10 to 10.
    return {bulidPayDic(60000, 10, 20), bulidPayDic(80000, 10, 15), bulidPayDic(90000, 10, 10),
            bulidPayDic(95000, 10, 20), bulidPayDic(97000, 5, 5),   bulidPayDic(9999999, 0, 0)};
}

Json RedeemAward::gemPayNew() {
    return {bulidPayDic(100, 60, 70), bulidPayDic(300, 40, 60), bulidPayDic(600, 25, 35), bulidPayDic(1000, 20, 30),
            bulidPayDic(9990, 15, 20)};
}

Json RedeemAward::gemPay2() {
    return {bulidPayDic(100, 160, 170), bulidPayDic(300, 140, 160), bulidPayDic(600, 125, 135),
            bulidPayDic(1000, 120, 130), bulidPayDic(9990, 115, 120)};
}

Json RedeemAward::coinPay() {
    return {bulidPayDic(10000, 1600, 1700), bulidPayDic(30000, 1400, 1600), bulidPayDic(60000, 1250, 1350),
            bulidPayDic(100000, 1200, 1300), bulidPayDic(999000, 1150, 1200)};
}

Json RedeemAward::jigsawPay() {
    return {bulidPayDic(10, 3, 5), bulidPayDic(30, 2, 4),       bulidPayDic(60, 1, 3),
            bulidPayDic(90, 1, 1), bulidPayDic(97, 0.1f, 0.2f), bulidPayDic(50, 0, 0)};
}

Json RedeemAward::gemRankScore() {
    return {bulidScoreDic(1700, 100, 0), bulidScoreDic(8300, 200, 8), bulidScoreDic(16830, 417, 30),
            bulidScoreDic(33830, 667, 45), bulidScoreDic(9999999, 12195, 93)};
}

std::vector<int> RedeemAward::hardLevelNum() { return {27, 27, 27, 36, 45, 60, 70, 80, 90, 100, 110, 150, 200}; }
