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

/// The price of a placed order, given the data of the order as the game sent it: a whole number from 0 to the balance
/// that the order was placed against, in the order's currency; 0 for an order in levels, which are not spent. Raises
/// std::invalid_argument, saying why, for any other price or currency: what comes from outside never credits.
int priceOf(const Json& order, const Json& ordered);
/// Whether an order in this currency has a price to take: one in diamonds ("ac1") or coins ("ac2").
bool takesAPrice(std::string_view currency);
/// Takes `amount` from the diamonds ("ac1") or the coins ("ac2"), or gives it back when it is below 0, and saves it on
/// the device only: inside the write that keeps or forgets the order, so that an error leaves the server unaware of a
/// change that the device undid. A debt that this leaves stands until credits pay it.
void takePrice(std::string_view currency, int amount);
/// Once that write is whole: uploads the records, and posts FRESH_DIAMOND or FRESH_COIN.
void tellOfPrice(std::string_view currency);

/// Toasts an answer's "err", and says whether there was one.
bool showsError(const Json& body);

}  // namespace redeem
