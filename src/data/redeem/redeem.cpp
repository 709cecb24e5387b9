#include "data/redeem/redeem.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/global.h"
#include "core/numbers.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/scene/resources.h"

namespace redeem {

engine::SpriteRef picture(std::string_view prefix, const Json& suffix) {
    return engine::resources::load<engine::Sprite>(std::string(prefix) + values::toText(suffix));
}

std::string accountName() { return values::toText(GameData::Info["userName"]); }

double balanceIn(std::string_view currency) {
    if (currency == "ac1") return RedeemAward::getCurrentDiamond();
    return currency == "ac2" ? RedeemAward::getCurrentCoin() : OtherData::gameCurrentLevel();
}

std::string amountText(const Json& record) { return "+" + std::to_string(values::toInt(record.at("amount"))); }

int priceOf(const Json& order, std::string_view currency) {
    const Json& paidIn = values::member(order, "currency");
    if (paidIn != currency) {
        throw std::invalid_argument(fmt::format("it is priced in {}, and the order is in {}", paidIn.dump(), currency));
    }
    const Json& cost = values::member(order, "cost");
    const double balance = balanceIn(currency);
    if (!cost.is_number() || cost < 0 || cost > balance || cost > std::numeric_limits<int>::max() ||
        std::trunc(cost.get<double>()) != cost.get<double>()) {
        throw std::invalid_argument(fmt::format("its price {} is not a whole number from 0 to the balance {}",
                                                cost.dump(), numbers::plain(balance)));
    }
    return values::toInt(cost);
}

void payFor(std::string_view currency, int price) {
    if (currency == "ac1") RedeemAward::updateDiamondNum(price, RedeemAward::subtract, false);
    if (currency == "ac2") RedeemAward::updateCoidNumber(price, RedeemAward::subtract, false);
}

bool showsError(const Json& body) {
    const Json& error = values::member(body, "err");
    if (!error.is_null()) Global::Toast(values::toText(error));
    return !error.is_null();
}

}  // namespace redeem
