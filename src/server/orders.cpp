/*
 * Builds the reward cards of each game from one table, turns a chosen card into an order in the
 * player's record, and moves orders on. An order goes through two timed stages, each asking for a
 * number of videos, and ends in review, or fails when a stage's time runs out. No timer runs: an
 * overdue order is marked as failed when a request next advances the orders, which listing and
 * placing both do first.
 */
#include "server/orders.h"

#include <algorithm>

#include <fmt/format.h>

namespace server {
namespace {

// The first two values are also the endings of the stage fields, as in "need1" and "tag2", and a
// filled stage moves on by adding one. Renumbering them would break both, and stored orders too.
enum Status { Processing = 1, Verifying = 2, InReview = 3, Failed = 10 };
constexpr Status statuses[] = {Processing, Verifying, InReview, Failed};

constexpr int day = 86400;

struct Offer {
    const char* currency;
    int cost, amount;
};

/// A first level brings some 1,500 diamonds and 12,000 coins. Tiles pay diamonds up to 97,000 and coins without end.
constexpr Offer offers[] = {
    {"ac1", 2000, 50}, {"ac2", 30000, 50}, {"lv", 5, 100}, {"ac1", 20000, 400}, {"ac2", 300000, 500}, {"lv", 30, 1000},
};

Json cardsOf(int game) {
    Json cards = Json::array();
    for (const auto& [currency, cost, amount] : offers) {
        // The id comes from the row's place in the table: the third offer of game 103 is 10302.
        // Stored orders keep these ids, so a new offer belongs at the table's end.
        cards.push_back({{"id", game * 100 + int(cards.size())},
                         {"type", game},
                         {"amount", amount},
                         {"currency", currency},
                         {"cost", cost}});
    }
    return cards;
}

Json findCard(const Json& id) {
    for (const int game : gameIds) {
        for (const Json& card : cardsOf(game)) {
            if (card["id"] == id) return card;
        }
    }
    throw Refusal("There is no such reward.");
}

/// The card as an order, open from now on.
Json placed(Json card, const Json& account, std::int64_t now) {
    card.update({{"account", account},
                 {"status", Processing},
                 {"time1", 3 * day},
                 {"tag1", now},
                 {"need1", 3},
                 {"video1", 0},
                 {"time2", 2 * day},
                 {"tag2", 0},
                 {"need2", 5},
                 {"video2", 0}});
    return card;
}

bool isOpen(const Json& order) { return order.at("status") == Processing || order.at("status") == Verifying; }

/// A field of the stage that an open order is in.
Json& stageField(Json& order, std::string_view name) {
    // In Verifying, "need" becomes "need2". Other statuses have no such fields, and `at` raises
    // for them, so callers must make sure that the order is open.
    return order.at(fmt::format("{}{}", name, order.at("status").get<int>()));
}

void advance(Json& order, std::int64_t videos, std::int64_t cutSeconds, std::int64_t now) {
    const auto number = [&](std::string_view name) { return stageField(order, name).get<std::int64_t>(); };
    // A cut moves the stage's start back, by no more than the stage's whole time, so a huge cut
    // cannot overflow. The deadline is tested before the videos count, so videos that come too
    // late do not rescue an order.
    stageField(order, "tag") = number("tag") - std::min(cutSeconds, number("time"));
    if (now >= number("tag") + number("time")) order["status"] = Failed;

    // Videos left over from one stage count towards the next. Six videos for a new order fill the
    // first stage with 3 and leave video2 at 3 of 5; eight bring it to InReview.
    while (isOpen(order) && videos > 0) {
        const std::int64_t counted = std::min(videos, number("need") - number("video"));
        videos -= counted;
        stageField(order, "video") = number("video") + counted;
        if (number("video") < number("need")) break;
        order["status"] = order["status"].get<int>() + 1;
        // The status has changed by now, so this starts the clock of the new stage. InReview has
        // no "tag3", hence the test.
        if (isOpen(order)) stageField(order, "tag") = now;
    }
}

}  // namespace

void advanceOrders(Request& request, int videos, std::int64_t cutSeconds) {
    for (Json& order : request.player.at("orders")) {
        // Each open order gets the full number of videos; they are not shared out.
        if (isOpen(order)) advance(order, videos, cutSeconds, request.now);
    }
}

Json listOffers(Request& request) {
    advanceOrders(request, 0, 0);
    Json props = Json::array();
    for (const int game : gameIds) {
        Json newestFirst = Json::array();
        for (const Json& order : request.player.at("orders")) {
            if (order.at("type") == game) newestFirst.insert(newestFirst.begin(), order);
        }
        props.push_back({{"orders", newestFirst}, {"cards", cardsOf(game)}});
    }
    return {{"props", props}, {"types", gameIds}};
}

Json placeOrder(Request& request) {
    const Json& wish = request.data;
    Json order = findCard(wish.at("id"));
    if (wish.at("type") != order["type"] || wish.at("currency") != order["currency"])
        throw Refusal("There is no such reward.");
    if (wish.at("balance").get<double>() < order["cost"].get<double>())
        throw Refusal("Your balance is too low for this reward.");
    if (wish.at("account").get<std::string>().empty()) throw Refusal("An order needs an account.");

    // Levels are not spent, so nothing else would stop the same card from being ordered over and over.
    advanceOrders(request, 0, 0);
    Json& orders = request.player.at("orders");
    const auto isTheSame = [&](const Json& earlier) {
        // A failed order does not block a new one, and overdue orders have just been marked as
        // failed. One in review still blocks.
        return earlier.at("id") == order["id"] && earlier.at("status") != Failed;
    };
    if (order["currency"] == "lv" && std::any_of(orders.begin(), orders.end(), isTheSame)) {
        throw Refusal("You have already ordered this reward.");
    }

    orders.push_back(placed(std::move(order), wish.at("account"), request.now));
    return {{"order", orders.back()}};
}

void checkOrder(const Json& order) {
    static const Json model = placed(cardsOf(gameIds[0]).at(0), "", 0);
    // This makes sure that "status" is there and is a whole number before it is read below.
    requireLike(order, model);
    if (const auto status = order["status"].get<std::int64_t>();
        std::ranges::find(statuses, status) == std::end(statuses)) {
        throw std::domain_error(fmt::format("an order's status is {}", status));
    }
}

}  // namespace server
