#include "data/redeem/redeem.h"

#include "core/global.h"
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

void payFor(const Json& order) {
    const std::string paidIn = values::toText(values::member(order, "currency"));
    const int cost = values::toInt(values::member(order, "cost"));
    if (paidIn == "ac1") RedeemAward::updateDiamondNum(cost, RedeemAward::subtract, false);
    if (paidIn == "ac2") RedeemAward::updateCoidNumber(cost, RedeemAward::subtract, false);
}

bool showsError(const Json& body) {
    const Json& error = values::member(body, "err");
    if (!error.is_null()) Global::Toast(values::toText(error));
    return !error.is_null();
}

}  // namespace redeem
