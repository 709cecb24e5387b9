/*
 * Follows a reward order from the store on the device to its settlement, with ScriptedGateway in
 * the server's place. restore() reads the kept orders, a login sends those of the logged-in
 * player, and the answer adjusts the balance and removes the order from the store. Answers are
 * handled over the next frames, which is why runFrames stands between an answer and its checks. An
 * order leaves the store only when it is settled, refused or found unusable, so that a lost answer
 * costs neither the player nor the server anything. Kept video reports follow the same rule of
 * ownership.
 */
#include "data/redeem/pending_order.h"

#include <gmock/gmock.h>

#include "core/local_save.h"
#include "core/notification_center.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "net/kept_reports.h"
#include "net/network_ctrl.h"
#include "net/protocol_code.h"
#include "net/socket_send.h"
#include "support/connection.h"
#include "support/frames.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// One kept order is stored as a bare object and several as an array; the tests feed in and expect
// both forms.
constexpr const char* storedKey = "pendingOrder";

/// An order as the game keeps it.
Json keptOrder(const std::string& seq, const std::string& uid = "player-1") {
    return {{"type", "C2S_202202_duihuan"},
            {"data",
             {{"id", 10100},
              {"currency", "ac1"},
              {"balance", 5000},
              {"type", 101},
              {"account", "Vega"},
              {"pg", "cometpop"},
              {"os", "browser"},
              {"uid", uid}}},
            {"seq", seq}};
}

// Plays a new start of the game with this text on the device.
void restoreFrom(const std::string& stored) {
    LocalSave::get().setItem(storedKey, stored);
    PendingOrder::restore();
}

// Numbers have to be compared as integers: as text, "1000000" would sort below "999998".
int numberOf(const Json& message) { return std::stoi(message["seq"].get<std::string>()); }

// Each damaged entry must end in the same state: nothing waiting, nothing stored, one warning, and
// the full text in the log. The sound order comes after them to show that the earlier damage has
// no lasting effect.
TEST(KeptOrders, ADamagedOneIsForgottenAndTheCounterStartsAfreshAboveASoundOne) {
    OtherData::userid = "player-1";
    Json seqAsNumber = keptOrder("100001"), highest = keptOrder("2147483647"), noCard = keptOrder("100001");
    seqAsNumber["seq"] = 100001;
    noCard["data"].erase("balance");
    Json tooLong = keptOrder("100001");
    tooLong["data"]["account"] = std::string(9000, 'x');
    const std::pair<const char*, std::string> damaged[] = {
        {"a number for its number", seqAsNumber.dump()},
        {"the highest number there is", highest.dump()},
        {"a number above any that the counter gives out", keptOrder("1000000001").dump()},
        {"no balance", noCard.dump()},
        {"too long for a frame", tooLong.dump()},
        {"another message", R"({"data":{},"seq":"100001","type":"C2S_preference"})"},
        {"an answered one that holds no message", R"({"answered":"garbage"})"},
        {"no JSON", "{\"type\": "},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // Log counts add up over the loop, so each row compares with the count taken just before
        // it.
        const int warnings = timesLogged("is forgotten"), told = timesLogged(text);
        restoreFrom(text);
        EXPECT_FALSE(PendingOrder::isWaiting()) << "the button would be locked for good";
        EXPECT_FALSE(LocalSave::get().getItem(storedKey).size()) << "it would be read again at every start";
        EXPECT_EQ(timesLogged("is forgotten"), warnings + 1);
        EXPECT_EQ(timesLogged(text), told + 1) << "what it was is lost";
    }

    restoreFrom(keptOrder("100005").dump());
    EXPECT_TRUE(PendingOrder::isWaiting());
    ScriptedGateway gateway;
    gateway.connectGame();
    const int login = numberOf(gateway.messages("C2S_reg_login").at(0));
    // Counting straight on from the kept order would give 100006, a number that the earlier run
    // may already have used for its next message. The counter therefore has to leave a gap above
    // 100005.
    EXPECT_NE(login, 100006) << "the run would number its messages as the last one did after the order";
    EXPECT_GT(login, 100005);
    ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(1));
    EXPECT_EQ(gateway.messages("C2S_202202_duihuan")[0], keptOrder("100005"));
}

TEST(KeptOrders, TwoUnderOneNumberAreDamageAndTheFirstStands) {
    OtherData::userid = "player-1";
    Json later = keptOrder("100005");
    later["data"]["balance"] = 9000;
    // Two different orders claim 100005 here, told apart by their balance of 9000 and 5000. An
    // answer is matched by number, so only one may stay; the first in the array does, and 100007
    // is untouched.
    restoreFrom(Json::array({keptOrder("100005"), later, keptOrder("100007")}).dump());
    EXPECT_EQ(timesLogged("an earlier one has its number"), 1);
    EXPECT_EQ(timesLogged(later.dump()), 1) << "what it was is lost";
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem(storedKey)),
              Json::array({keptOrder("100005"), keptOrder("100007")}));

    ScriptedGateway gateway;
    gateway.connectGame();
    // ElementsAre checks order as well: the kept orders go out in the sequence in which they are
    // stored.
    EXPECT_THAT(gateway.messages("C2S_202202_duihuan"), ElementsAre(keptOrder("100005"), keptOrder("100007")));
}

TEST(KeptOrders, CountAboveTheHighestKeptNumber) {
    OtherData::userid = "player-1";
    // The order of player-0 is not sent under player-1, but it stays kept, so its number has to be
    // respected along with the others.
    restoreFrom(Json::array({keptOrder("999990", "player-0"), keptOrder("999998")}).dump());
    ScriptedGateway gateway;
    gateway.connectGame();
    EXPECT_GT(numberOf(gateway.messages("C2S_reg_login").at(0)), 999998);
}

// Each round settles an order kept at the edge of the range, places a new one with whatever number
// the counter gives next, and restores that one. A number that the counter hands out but restore()
// refuses would lose an order that the server may have placed.
TEST(KeptOrders, EveryNumberThatTheCounterGivesOutIsTakenBackAtTheNextStart) {
    OtherData::userid = "player-1";
    const Json placed = {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2000}, {"status", 1}}}}}};
    // Kept by a changed file: under where kept numbers were once refused, and at the top of the counter's range.
    for (const int last : {499'999'999, ProtocolCode::highestSeq - 1, ProtocolCode::highestSeq}) {
        SCOPED_TRACE(last);
        RedeemAward::Info["allDiamon"] = 5000;
        restoreFrom(keptOrder(std::to_string(last)).dump());
        ScriptedGateway gateway;
        gateway.connectGame();
        ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(1)) << "the kept order was refused";
        gateway.answer(gateway.messages("C2S_202202_duihuan")[0], placed);
        runFrames(2);
        ASSERT_FALSE(PendingOrder::isWaiting());

        // The next order's answer is lost, so it is kept for the next start.
        RedeemAward::Info["allDiamon"] = 5000;
        SocketSend::C2S_202202_duihuan(10100, 101, 5000, "ac1", "Vega", PendingOrder::keeperFor("ac1", 2000));
        // Read before any answer arrives, because the answer removes the entry; this text is what
        // a killed game would leave behind.
        const std::string kept = LocalSave::get().getItem(storedKey);
        const Json order = codec::parseJson(kept);
        // The lambda returns nothing because ASSERT_FALSE needs that, and a failed assertion
        // leaves only the lambda, not the test around it.
        const auto refuse = [&] {
            runFrames(2);
            const Json refused = {{"err", "Refused"}};
            gateway.answer(gateway.messages("C2S_202202_duihuan").back(), refused);
            runFrames(2);
            ASSERT_FALSE(PendingOrder::isWaiting());
        };
        // Clears the order still waiting in memory, so that isWaiting() below can be true only
        // through the restored copy.
        refuse();

        const int warnings = timesLogged("is forgotten");
        restoreFrom(kept);
        EXPECT_TRUE(PendingOrder::isWaiting()) << "order " << order["seq"] << " is lost";
        EXPECT_EQ(timesLogged("is forgotten"), warnings);
        refuse();
    }
}

// Length is judged at two points. The 9000 characters in the first test fail on restoring, while
// 7900 pass there and fail only when the message is to be sent. An order that can never go has to
// leave the store then, or it would stay forever.
TEST(KeptOrders, OneThatAFrameCanCarryGoesAgainAndOneThatNoFrameCanIsForgottenWhenItCannotGo) {
    // An account name that came with the records, longer than one typed in, still makes an order that can go.
    OtherData::userid = "player-1";
    Json long_ = keptOrder("100005"), tooLong = keptOrder("100007");
    long_["data"]["account"] = std::string(3000, 'x');
    tooLong["data"]["account"] = std::string(7900, 'x');
    restoreFrom(Json::array({long_, tooLong}).dump());
    EXPECT_TRUE(PendingOrder::isWaiting());

    ScriptedGateway gateway;
    gateway.connectGame();
    ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(1)) << "the last run may have placed it";
    EXPECT_EQ(gateway.messages("C2S_202202_duihuan")[0], long_);
    EXPECT_EQ(timesLogged("C2S_202202_duihuan is dropped"), 1);
    // With one order left, the array has shrunk to a bare object.
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem(storedKey)), long_) << "the one that cannot go would stay";
}

// Ownership separates two questions: whether an order is kept, and whether it blocks the button.
// For player-1 the order of player-0 stays in the store but does not count as waiting.
TEST(KeptOrders, OneGoesOutOnlyUnderItsOwnPlayerAndBlocksNoOther) {
    OtherData::userid = "player-0";
    restoreFrom(keptOrder("100005", "player-0").dump());
    EXPECT_TRUE(PendingOrder::isWaiting());

    // A new server, or a damaged id: the device logs in as another player.
    ScriptedGateway gateway;
    gateway.connectGame();
    EXPECT_EQ(OtherData::getUid(), "player-1");
    EXPECT_THAT(gateway.messages("C2S_202202_duihuan"), IsEmpty());
    EXPECT_FALSE(PendingOrder::isWaiting()) << "this player may order";
    EXPECT_TRUE(LocalSave::get().getItem(storedKey).size()) << "the order's own player pays for it later";

    // The next login names player-0 again, and only then does the order go out for the first time.
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.dropAndAwaitLogin();
    ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(1));
    // The price is taken when the answer is settled, so the balance must cover it by then: 5000 -
    // 2000 leaves 3000.
    RedeemAward::updateDiamondNum(5000);
    gateway.answer(gateway.messages("C2S_202202_duihuan")[0],
                   {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2000}, {"status", 1}}}}}});
    runFrames(2);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_FALSE(LocalSave::get().getItem(storedKey).size());
}

// An answer with an unusable price still means that the server placed the order. Forgetting it
// would give the reward away, and guessing a price could charge wrongly, so it is kept, the
// balance is left alone, and it is sent again at the next login.
TEST(KeptOrders, AnAnswerWhosePriceCannotBeTakenTakesNothingAndTheOrderStaysKeptUntilOneCan) {
    // The order was for a diamond card, with 5000 diamonds.
    const Json placed = {{"currency", "ac1"}, {"cost", 2000}, {"status", 1}};
    // Each entry is merged over the sound answer with update(), so a single member differs and
    // must be the reason for the refusal. 5001 is just one above the balance of 5000.
    const std::pair<const char*, Json> odd[] = {
        {"a price with a group separator", {{"cost", "2,000"}}},
        {"a price beyond a whole number's range", {{"cost", 1e20}}},
        {"a price below nothing, which would credit", {{"cost", -1000000}}},
        {"a price with a fraction", {{"cost", 2000.5}}},
        {"a price above the balance", {{"cost", 5001}}},
        {"no price", {{"cost", nullptr}}},
        {"the price in another currency", {{"currency", "ac2"}}},
    };
    OtherData::userid = "player-1";
    for (const auto& [what, change] : odd) {
        SCOPED_TRACE(what);
        RedeemAward::Info["allDiamon"] = 5000;
        restoreFrom(keptOrder("100005").dump());
        ScriptedGateway gateway;
        gateway.connectGame();
        const int refusals = timesLogged("cannot be taken");
        Json order = placed;
        order.update(change);
        gateway.answer(gateway.messages("C2S_202202_duihuan").at(0), {{"data", {{"order", order}}}});
        runFrames(2);
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5000);
        EXPECT_EQ(timesLogged("cannot be taken"), refusals + 1);
        EXPECT_TRUE(PendingOrder::isWaiting());
        EXPECT_EQ(codec::parseJson(LocalSave::get().getItem(storedKey)), keptOrder("100005")) << "it was placed";

        // The server answers it again as it did first, and a sound answer pays for it once.
        gateway.dropAndAwaitLogin();
        ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(2)) << "it would wait for a restart";
        // The same answer comes twice; a second charge would leave 1000 instead of 3000.
        for (int answered = 0; answered < 2; ++answered) {
            gateway.answer(gateway.messages("C2S_202202_duihuan")[1], {{"data", {{"order", placed}}}});
        }
        runFrames(2);
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
        EXPECT_FALSE(LocalSave::get().getItem(storedKey).size());
        EXPECT_FALSE(PendingOrder::isWaiting());
    }
}

// The price held was already taken from the balance, so settling gives it back and charges the
// real one. From 3000 with 2000 held, a cost of 1500 ends at 3000 + 2000 - 1500 = 3500, a cost of
// 2500 at 2500, and a refusal at the full 5000.
TEST(KeptOrders, AnAnswerSettlesToExactlyItsPriceAgainstWhatTheKeepingHeld) {
    const Json held = {{"100005", {{"currency", "ac1"}, {"price", 2000}}}};
    const std::tuple<const char*, Json, double> rows[] = {
        {"placed at the price held", {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2000}}}}}}, 3000},
        {"placed for less", {{"data", {{"order", {{"currency", "ac1"}, {"cost", 1500}}}}}}, 3500},
        {"placed for more", {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2500}}}}}}, 2500},
        {"refused", {{"err", "There is no such reward."}}, 5000},
    };
    OtherData::userid = "player-1";
    for (const auto& [what, answer, after] : rows) {
        SCOPED_TRACE(what);
        // Held from 5000 by the write that kept the order.
        RedeemAward::Info["allDiamon"] = 3000;
        LocalSave::get().setItem("pendingOrderHeld", held.dump());
        restoreFrom(keptOrder("100005").dump());
        ScriptedGateway gateway;
        gateway.connectGame();
        gateway.answer(gateway.messages("C2S_202202_duihuan").at(0), answer);
        runFrames(2);
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), after);
        // The hold has to go together with the order; left behind, it could be given back a second
        // time.
        EXPECT_FALSE(LocalSave::get().getItem("pendingOrderHeld").size());
        EXPECT_FALSE(LocalSave::get().getItem(storedKey).size());
    }
}

// What was held is written down twice, in pendingOrderHeld and under beside in the order itself.
// Where either tells of it, the 2000 are known to be paid and the balance stays at 3000; where
// neither does, the price is still owed and 3000 - 2000 = 1000 remains.
TEST(KeptOrders, WhatAnOrderHeldIsKnownFromTheOrderItselfShouldTheRecordOfHoldsBeLost) {
    Json keptHere = keptOrder("100005");
    keptHere["beside"] = {{"held", {{"currency", "ac1"}, {"price", 2000}}}};
    const std::tuple<const char*, std::string, Json, double> rows[] = {
        {"the record of holds is damaged", R"({"100005": )", keptHere, 3000},
        {"the record of holds is gone", "", keptHere, 3000},
        {"a price held, the record whole", R"({"100005": {"currency": "ac1", "price": 2000}})", keptHere, 3000},
        {"kept by a version that held nothing", "", keptOrder("100005"), 1000},
    };
    OtherData::userid = "player-1";
    for (const auto& [what, holds, stored, after] : rows) {
        SCOPED_TRACE(what);
        RedeemAward::Info["allDiamon"] = 3000;
        // The empty string in a row stands for an entry that is not there at all, so it is removed
        // and not set to empty text.
        holds.empty() ? LocalSave::get().removeItem("pendingOrderHeld")
                      : LocalSave::get().setItem("pendingOrderHeld", holds);
        restoreFrom(stored.dump());
        ScriptedGateway gateway;
        gateway.connectGame();
        const Json sent = gateway.messages("C2S_202202_duihuan").at(0);
        EXPECT_FALSE(sent.contains("beside")) << "the device's own notes go out";
        gateway.answer(sent, {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2000}}}}}});
        runFrames(2);
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), after);
        EXPECT_FALSE(LocalSave::get().getItem(storedKey).size());
        EXPECT_FALSE(LocalSave::get().getItem("pendingOrderHeld").size());
    }
}

// The order has no data and cannot be sent, so no answer will ever settle its hold. Restoring has
// to return the 30000 at once, and to the right balance: ac2 means coins, where ac1 in the other
// tests means diamonds.
TEST(KeptOrders, WhatAnOrderThatIsForgottenUnansweredHeldIsGivenBack) {
    OtherData::userid = "player-1";
    LocalData::Instance().init();
    RedeemAward::Info["allCoin"] = 100;
    LocalSave::get().setItem("pendingOrderHeld", R"({"100005": {"currency": "ac2", "price": 30000}})");
    restoreFrom(R"({"type": "C2S_202202_duihuan", "seq": "100005"})");
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 30100);
    // The refund must be on disk as well, since the record of the hold is gone and could not bring
    // it back after a restart.
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allCoin"], 30100);
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrderHeld").size());
    // The refund is booked as a negative charge: 100 - (-30000) = 30100, which is why the amount
    // in the log has a minus sign.
    EXPECT_EQ(support::timesLogged("维护金币:-30000,前：100,后:30100"), 1);
}

TEST(KeptOrders, ALoginForgetsNoOrderWhoseAnswerCameButWasNotSettled) {
    OtherData::userid = "player-1";
    RedeemAward::Info["allDiamon"] = 5000;
    restoreFrom(keptOrder("100005").dump());
    ScriptedGateway gateway;
    gateway.connectGame();
    const Json placed = {{"data", {{"order", {{"currency", "ac1"}, {"cost", 2000}}}}}};
    // An answer that comes while nothing hears it.
    PendingOrder& owner = PendingOrder::Instance();
    // With the owner taken off the list, the answer reaches the game but not the code that settles
    // orders. It is put back afterwards so that the second answer can be heard.
    Notificationcenter::getInstance().removeObjFormList(&owner, "S2C_202202_duihuan", "S2C_202202_duihuan");
    gateway.answer(gateway.messages("C2S_202202_duihuan").at(0), placed);
    runFrames(2);
    Notificationcenter::getInstance().addObjToList(&owner, "S2C_202202_duihuan", "S2C_202202_duihuan");

    gateway.dropAndAwaitLogin();
    EXPECT_TRUE(LocalSave::get().getItem(storedKey).size()) << "placed on the server, and never paid";
    ASSERT_THAT(gateway.messages("C2S_202202_duihuan"), SizeIs(2));
    // The order goes out under its old number and is answered as before; 3000 shows that the price
    // was taken exactly once over both answers.
    gateway.answer(gateway.messages("C2S_202202_duihuan")[1], placed);
    runFrames(2);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_FALSE(LocalSave::get().getItem(storedKey).size());
}

/// Raises when the diamonds change, as a screen might that touches what is gone.
struct FaultyCounter {
    static Handlers<FaultyCounter> handlers() { return {{"refresh", &FaultyCounter::refresh}}; }
    void refresh() { throw std::runtime_error("the counter is gone"); }
};

TEST(KeptOrders, AnErrorInWhatShowsTheBalanceLeavesTheOrderPaidOnceAndTheServerToldOfIt) {
    OtherData::userid = "player-1";
    // Sets up the registry, because this test also reads the saved document and the upload made
    // from it.
    LocalData::Instance().init();
    RedeemAward::Info["allDiamon"] = 5000;
    restoreFrom(keptOrder("100005").dump());
    ScriptedGateway gateway;
    gateway.connectGame();
    FaultyCounter counter;
    // FRESH_DIAMOND is posted when the balance changes, so the error strikes in the middle of
    // settling. The saving, the removal of the order and the upload must not depend on each
    // listener returning normally.
    Notificationcenter::getInstance().addObjToList(&counter, "refresh", "FRESH_DIAMOND");
    const Json placed = {{"currency", "ac1"}, {"cost", 2000}, {"status", 1}};
    gateway.answer(gateway.messages("C2S_202202_duihuan").at(0), {{"data", {{"order", placed}}}});
    runFrames(2);
    // The centre was given the address of a local object, so it has to be taken off the list
    // before the test ends.
    Notificationcenter::getInstance().removeObjFormList(&counter, "refresh", "FRESH_DIAMOND");
    EXPECT_EQ(timesLogged("the counter is gone"), 1);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allDiamon"], 3000);
    EXPECT_FALSE(PendingOrder::isWaiting());
    // The server hears of the payment only once the device has it on disk, and then of exactly that.
    ASSERT_THAT(gateway.messages("C2S_preference"), Not(IsEmpty()));
    // The upload carries the whole document as text, so it is parsed a second time to reach the
    // balance.
    const Json uploaded =
        codec::parseJson(gateway.messages("C2S_preference").back()["data"]["value"].get<std::string>());
    EXPECT_EQ(uploaded["RedeemAward"]["allDiamon"], 3000);
}

/// A report watched before the very first login names no player. It is the first logged-in player's: under another
/// login the server would find no receipt of it, and count it again.
TEST(KeptOrders, AMessageOfNoPlayerGoesOnlyUnderThePlayerWhoFirstLoggedInAfterIt) {
    KeptReports::restore();
    // The case depends on no player being known yet; a uid set beforehand would be written into
    // the report and hide what is tested.
    ASSERT_EQ(OtherData::getUid(), "");
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    ScriptedGateway gateway;
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.connectGame();
    ASSERT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(1));
    EXPECT_EQ(gateway.messages("C2S_ad202202_event")[0]["data"]["uid"], "player-0");
    // The uid has to reach the stored copy too, not just the message sent, because the stored copy
    // is what a later start sends.
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("videoReports"))["data"]["uid"], "player-0")
        << "after a restart it would go under whoever logged in last";

    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-1"}});
    gateway.dropAndAwaitLogin();
    EXPECT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(1)) << "sent again under player-1, who has no receipt";
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.dropAndAwaitLogin();
    ASSERT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(2));
    // The repeat equals the first message in full, number and uid included, which is what lets a
    // server recognise it as the same report.
    EXPECT_EQ(gateway.messages("C2S_ad202202_event")[1], gateway.messages("C2S_ad202202_event")[0]);
}

// Here both kinds of message are made while player-0 is logged in, unlike the orders restored from
// the store elsewhere. Repeats after a lost connection have to check the player as strictly as
// those after a restart.
TEST(KeptOrders, AMessageSentAgainAfterALoginGoesOnlyUnderItsOwnPlayer) {
    PendingOrder::restore();
    KeptReports::restore();
    ScriptedGateway gateway;
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.connectGame();
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    RedeemAward::Info["allDiamon"] = 5000;
    SocketSend::C2S_202202_duihuan(10100, 101, 5000, "ac1", "Vega", PendingOrder::keeperFor("ac1", 2000));
    runFrames(2);

    // Their answers are lost in a drop, and the next login names another player.
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-1"}});
    // The login as player-1 must leave the counts at 1 without discarding anything: the order is
    // still in the store afterwards, and both messages go out unchanged once player-0 is back.
    gateway.dropAndAwaitLogin();
    const char* types[] = {"C2S_ad202202_event", "C2S_202202_duihuan"};
    for (const char* type : types) {
        EXPECT_THAT(gateway.messages(type), SizeIs(1)) << type << " would be refused, and then forgotten";
    }
    EXPECT_TRUE(LocalSave::get().getItem(storedKey).size());

    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.dropAndAwaitLogin();
    for (const char* type : types) {
        ASSERT_THAT(gateway.messages(type), SizeIs(2)) << type;
        EXPECT_EQ(gateway.messages(type)[1], gateway.messages(type)[0]);
    }
}

}  // namespace
