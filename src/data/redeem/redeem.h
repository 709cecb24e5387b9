#pragma once

#include <string>
#include <string_view>

#include "core/codec/json.h"
#include "engine/render/sprite.h"

/// What the redemption screens read in the same way.
namespace redeem {

/// The picture whose name is the prefix and then a game's id or a payout's type; null when there is none.
engine::SpriteRef picture(std::string_view prefix, const Json& suffix = "");

/// The stored account name; empty until the player has given one.
std::string accountName();

/// The player's amount of a card's currency: diamonds for "ac1", coins for "ac2", and otherwise completed levels.
double balanceIn(std::string_view currency);

/// "+" and a card's or an order's amount.
std::string amountText(const Json& record);

/// The price of a placed order that was made in `currency`: a whole number from 0 to the player's amount of it. Raises
/// std::invalid_argument, saying why, for any other price or currency: what comes from outside never credits.
int priceOf(const Json& order, std::string_view currency);
/// Takes a price from the diamonds ("ac1") or the coins ("ac2"); levels are not spent.
void payFor(std::string_view currency, int price);

/// Toasts an answer's "err", and says whether there was one.
bool showsError(const Json& body);

}  // namespace redeem
