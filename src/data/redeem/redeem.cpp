/*
 * Prices a redemption order and moves that price out of and back into the player's balances.
 * `priceOf` checks an answer against the order as it was sent and changes nothing. `takePrice`
 * alters the balance in `RedeemAward::Info` and saves it on the device, and `tellOfPrice`, called
 * afterwards, uploads it and wakes the listeners. All three rely on `takesAPrice`, so an order in
 * levels passes through with price 0 and no save, upload or event.
 */
#include "data/redeem/redeem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/event_id.h"
#include "core/global.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/scene/resources.h"

namespace redeem {

engine::SpriteRef picture(std::string_view prefix, const Json& suffix) {
    return engine::resources::load<engine::Sprite>(std::string(prefix) + values::toText(suffix));
}

std::string accountName() { return values::toText(GameData::Info["userName"]); }

// Any currency but "ac1" and "ac2" falls through to levels, so an unknown one is not refused here.
double balanceIn(std::string_view currency) {
    if (currency == "ac1") return RedeemAward::getCurrentDiamond();
    return currency == "ac2" ? RedeemAward::getCurrentCoin() : OtherData::gameCurrentLevel();
}

std::string amountText(const Json& record) { return "+" + std::to_string(values::toInt(record.at("amount"))); }

namespace {

/// A whole number as a number, or as the decimal text that some gateways send; nothing else.
std::optional<double> wholeNumber(const Json& value) {
    // The sign and size are left to the caller: 5.0 passes, 5.5 gives nothing, and -3 passes here
    // but is refused by `priceOf`.
    if (value.is_number()) {
        const double number = value.get<double>();
        return std::trunc(number) == number ? std::optional(number) : std::nullopt;
    }
    // A sign, point, space or exponent is not a digit, so "-5" and "1e3" give nothing. Ten digits
    // at most keep the value exact in a double; "9999999999" passes, and the int limit in
    // `priceOf` refuses it.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    const bool isDigits = !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == text.npos;
    return isDigits ? std::optional(std::stod(text)) : std::nullopt;
}

}  // namespace

bool takesAPrice(std::string_view currency) { return currency == "ac1" || currency == "ac2"; }

// The currencies are compared before the shortcut for levels, so an answer priced in "ac1" to an
// order in levels raises instead of costing 0.
int priceOf(const Json& order, const Json& ordered) {
    const std::string currency = values::toText(values::member(ordered, "currency"));
    const Json& paidIn = values::member(order, "currency");
    if (paidIn != currency) {
        throw std::invalid_argument(fmt::format("it is priced in {}, and the order is in {}", paidIn.dump(), currency));
    }
    // Levels are not spent, so an order in them has no price to take.
    if (!takesAPrice(currency)) return 0;
    const Json& cost = values::member(order, "cost");
    const double agreed = values::toDouble(values::member(ordered, "balance"));
    const std::optional<double> price = wholeNumber(cost);
    // The empty case is tested first, since the other tests read the value. Against a balance of
    // 500, "300" gives 300, while 501, -1 and 300.5 raise. The last test keeps the cast below
    // within int.
    if (!price || *price < 0 || *price > agreed || *price > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(
            fmt::format("its price {} is not a whole number from 0 to the balance {} it was "
                        "placed against",
                        cost.dump(), numbers::plain(agreed)));
    }
    return int(*price);
}

// Nothing stops the balance at 0: taking 150 from 100 leaves -50, and an amount of -30 turns 100
// into 130.
void takePrice(std::string_view currency, int amount) {
    using numbers::plain;
    if (currency == "ac1") {
        const double before = RedeemAward::getCurrentDiamond(), after = before - amount;
        RedeemAward::Info["allDiamon"] = after;
        UtilsLog::log(fmt::format("维护钻石:{},前：{},后:{}", amount, plain(before), plain(after)));
    }
    if (currency == "ac2") {
        const int before = RedeemAward::getCurrentCoin();
        // Worked out in double and then clamped, as the result may not fit an int: giving back
        // 1000 to 2147483000 stores 2147483647.
        RedeemAward::Info["allCoin"] = int(std::clamp<double>(double(before) - amount, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        UtilsLog::log(fmt::format("维护金币:{},前：{},后:{}", amount, before, RedeemAward::getCurrentCoin()));
    }
    if (takesAPrice(currency)) LocalData::Instance().saveDataToLocal();
}

void tellOfPrice(std::string_view currency) {
    if (!takesAPrice(currency)) return;
    LocalData::Instance().saveDataToServer();
    // The check above leaves two currencies, so whatever is not diamonds is coins.
    const bool isDiamonds = currency == "ac1";
    Notificationcenter::getInstance().onNotification(isDiamonds ? EventID::FRESH_DIAMOND : EventID::FRESH_COIN);
    UtilsLog::log(isDiamonds ? "维护钻石结束:" + numbers::plain(RedeemAward::getCurrentDiamond())
                             : fmt::format("维护金币结束:{}", RedeemAward::getCurrentCoin()));
}

// The presence of "err" decides, not its content: even 0 or an empty text counts as an error.
bool showsError(const Json& body) {
    const Json& error = values::member(body, "err");
    if (!error.is_null()) Global::Toast(values::toText(error));
    return !error.is_null();
}

}  // namespace redeem
