/*
 * Checks which redemption wishes are accepted, and how videos and passing time move an order from
 * one status to the next. The fixture takes the server's place: it keeps the player's record and a
 * hand-moved clock, and passes both to the order functions in a request. Those functions change
 * the record in place, which is where statusAfter() reads the result.
 */
#include "server/orders.h"

#include <gmock/gmock.h>

namespace {

constexpr int day = 86400;

class Orders : public testing::Test {
protected:
    Json place(const Json& changes = Json::object()) {
        Json wish{{"id", 10200}, {"type", 102}, {"currency", "ac1"}, {"balance", 2000}, {"account", "Vega"}};
        wish.update(changes);
        auto message = request(wish);
        return server::placeOrder(message)["order"];
    }

    /// The first order's status once the time has passed and the videos are reported.
    int statusAfter(int seconds, int videos, int cutSeconds = 0) {
        now += seconds;
        auto message = request(nothing);
        server::advanceOrders(message, videos, cutSeconds);
        return player["orders"][0]["status"];
    }

    server::Request request(const Json& data) { return {.player = player, .data = data, .now = now}; }

    const Json nothing;
    Json player{{"orders", Json::array()}};
    std::int64_t now = 1000000;
};

TEST_F(Orders, AWishThatDoesNotMatchACardIsRefused) {
    for (const Json& change : {Json{{"id", 10299}}, Json{{"type", 101}}, Json{{"currency", "ac2"}},
                               Json{{"balance", 1999.99}}, Json{{"account", ""}}}) {
        EXPECT_THROW(place(change), server::Refusal) << change;
    }
    EXPECT_THAT(player["orders"], testing::IsEmpty());
}

TEST_F(Orders, VideosTakeAnOrderThroughBothStagesAndReviewNeverExpires) {
    place();
    // The first stage takes 2 + 2 videos and is still open one second before three days are over.
    // The second takes 3 + 1 and counts its time from its own start.
    EXPECT_EQ(statusAfter(3 * day - 1, 2), 1);
    EXPECT_EQ(statusAfter(0, 2), 2);
    EXPECT_EQ(statusAfter(2 * day - 1, 3), 2) << "the second stage has a time of its own";
    EXPECT_EQ(statusAfter(0, 1), 3);
    EXPECT_EQ(statusAfter(99 * day, 0), 3);
}

TEST_F(Orders, AnExpiredOrderStaysSoAndFreesItsLevelCard) {
    const Json levelCard{{"id", 10202}, {"currency", "lv"}};
    place(levelCard);
    EXPECT_THROW(place(levelCard), server::Refusal);
    // One day passes and another is cut, so two are used up and the order still stands. The next
    // day ends it, and 50 videos come too late.
    EXPECT_EQ(statusAfter(day, 0, day), 1);
    EXPECT_EQ(statusAfter(day, 50), 10);
    EXPECT_EQ(place(levelCard)["status"], 1);
}

}  // namespace
