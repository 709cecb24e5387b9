#pragma once

#include "server/routes.h"

/// Reward cards and the orders placed for them. An order is only a record: it ends in review, and nothing is paid out.
namespace server {

/// The cards and the player's orders of every game.
Json listOffers(Request& request);
Json placeOrder(Request& request);

/// Raises std::domain_error unless the order has every member of one placed here, each of the same kind, and a status
/// that an order can have.
void checkOrder(const Json& order);

/// Counts the videos towards every open order, after taking `cutSeconds` off its time.
void advanceOrders(Request& request, int videos, std::int64_t cutSeconds);

}  // namespace server
