/*
 * Runs the whole game against a local server and checks that a redeem order is placed and charged
 * once, whatever happens to its answer, the scene, the connection, the player or the device's
 * storage. The fixture brings a player to the main screen with 5,000 diamonds, and the reward it
 * opens costs 2,000, so 3,000 is the balance while an order waits and after it is paid. Tests set
 * a mishap on the gateway or the store, press buttons by name, then compare the server's orders,
 * the balance and the order kept on the device. The last tests cover list rows, account names and
 * the choice of game.
 */
#include <gmock/gmock.h>

#include "core/global.h"
#include "core/local_save.h"
#include "data/cards.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem/list_rows.h"
#include "data/redeem/pending_order.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/task_list.h"
#include "data/redeem_award.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "game/level/game_host.h"
#include "game/skins/skin_controller.h"
#include "locale/word.h"
#include "net/network_ctrl.h"
#include "server/local_server.h"
#include "shell/head_bar.h"
#include "support/held_store.h"
#include "support/whole_game.h"

using namespace drive;

namespace {

// The gateway's mishaps are set for the message that goes out; answers made by hand carry the type
// that comes in.
constexpr const char* orderMessage = "C2S_202202_duihuan";
constexpr const char* orderAnswer = "S2C_202202_duihuan";

/// The number of the order that the device keeps until it is answered.
std::string keptOrderNumber() { return Json::parse(LocalSave::get().getItem("pendingOrder"))["seq"]; }

/// A player past the guides, with an account name and 5,000 diamonds.
class Redemption : public testing::Test {
protected:
    Redemption() {
        until("SelectGamePanel");
        for (const char* button : {"scrollContent/101", "m_BtnConfirm", "btnSubmitLaterClick", "OpenTaskList",
                                   "backBtnClick", "CloseLastView"}) {
            go(button);
        }
        // With an empty name a press on Redeem stops at the notice "Sorry, nothing entered" and
        // places no order.
        GameData::Info["userName"] = "Vega";
        // This adds to the balance and does not set it, which is why later rounds add 2,000 to get
        // from 3,000 back to 5,000.
        RedeemAward::updateDiamondNum(5000);
        wait(0.5);
    }

    // The half second passes before the tap, so that what the last press opened is there. Nothing
    // passes after it: a test that looks at the outcome must step or wait itself.
    static void go(std::string_view button) {
        wait(0.5);
        tap(button);
    }

    // Starts from the main screen and opens the first small card of the list. The closing wait
    // lets callers tap Redeem at once, with no delay of their own.
    static void openRedeemDialog() {
        go("Button_Apply");
        go("SmallCard");
        wait(0.5);
    }

    /// Opens the dialog and presses Redeem, with the gateway set to lose the order's answer or to drop the connection
    /// before it answers, and waits that long for what comes of it.
    void pressRedeemWith(void (server::Gateway::*mishap)(std::string), double seconds) {
        // The mishap is set before the press, or the answer could arrive unharmed. The press is a
        // plain tap, so that the seconds count from it.
        openRedeemDialog();
        (game.server().gateway.*mishap)(orderMessage);
        tap("redeemGame");
        wait(seconds);
    }

    // Hands the answer straight to the list view, past the network, so the list must be open.
    static void listAnswers(const char* body) {
        CashListPanelView::instance->S2C_202202_duihuan_list(Json::parse(body));
    }
    // Read from the server's own record of whoever is logged in now. After logInAs it shows
    // another player's orders, so a test that needs the first player's must ask for them by uid.
    Json orders() { return game.server().game.player(OtherData::userid)["orders"]; }

    /// Another player on the same device, or the first one again.
    void logInAs(const std::string& uid) {
        // The uid changes before the drop, since the login that follows the reconnect has to carry
        // the new one. The loss of the connection is awaited first: otherwise the second wait
        // would pass at once on the old connection.
        OtherData::updateUid(uid);
        game.server().gateway.dropConnections();
        ASSERT_TRUE(waitUntil([] { return !NetWorkCtrl::isNetValid(); }, 2));
        ASSERT_TRUE(waitUntil(NetWorkCtrl::isNetValid, 12));
        wait(1);
    }

    // GoogleTest builds a new fixture for each test, so orders and balances do not carry over from
    // one test to the next, only between the rounds within one.
    support::WholeGame game;
};

TEST_F(Redemption, AnOrderIsPlacedAndChargedOnceWhateverHappensBeforeItsAnswer) {
    const std::pair<const char*, engine::Action> meanwhile[] = {
        {"more presses",
         [] {
             // Presses once a step for as long as the balance is untouched, which covers the time
             // between the first press and the hold of its price. The handler is called directly,
             // so nothing lying over the button can stop it.
             const auto& button = visible("redeemGame").get<engine::Button>();
             while (RedeemAward::getCurrentDiamond() == 5000) {
                 button.onClick();
                 step();
             }
         }},
        {"the dialog closes", [] { visible("RedeemPanel/main/CloseView").get<engine::Button>().onClick(); }},
        {"the scene is loaded again", [] { GameController::instance->restartGame(); }},
    };
    std::size_t placed = 0;
    for (const auto& [what, happen] : meanwhile) {
        SCOPED_TRACE(what);
        openRedeemDialog();
        game.server().gateway.dropBeforeAnswering(orderMessage);
        tap("redeemGame");
        happen();
        until("RedeemSuccessPanel");
        // Ten more seconds give a second order or a second charge time to show up.
        wait(10);
        // The rounds share one player, so the server's count has to read 1, 2 and 3.
        EXPECT_EQ(orders().size(), ++placed);
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);

        go("RedeemSuccessPanel/main/CloseView");
        // The list is not sure to be open after the scene was loaded again, so back is pressed
        // only where it shows.
        if (isVisible("CashListPanel")) go("backBtnClick");
        RedeemAward::updateDiamondNum(2000);
    }
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Redemption, AnAnswerIsSettledOnceByItsOneOwnerAndShownInAnyScene) {
    int paid = 0;
    for (const bool isLaterScene : {false, true}) {
        SCOPED_TRACE(isLaterScene ? "in a later scene" : "in the scene of the press");
        pressRedeemWith(&server::Gateway::loseAnswer, 1);
        EXPECT_TRUE(PendingOrder::isDialogWaiting());
        // The number is read while the order is still kept: once it is settled the item is empty
        // and has nothing to parse. Both deliveries below carry this one number.
        const Json answer = {{"type", orderAnswer},
                             {"seq", keptOrderNumber()},
                             {"data",
                              {{"order",
                                {{"currency", "ac1"},
                                 {"cost", 2000},
                                 {"status", 1},
                                 {"time1", 259200},
                                 {"amount", 5},
                                 {"type", 101}}}}}};
        if (isLaterScene) {
            // Takes away the dialog that placed the order, so the answer has to be settled and
            // shown without it.
            GameController::instance->restartGame();
            wait(1);
        }

        // The second is the answer to the same message, sent twice.
        for (int answered = 0; answered < 2; ++answered) NetWorkCtrl::onMessage(answer);
        until("RedeemSuccessPanel");
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
        // The log is counted over the whole test, so the rounds expect 1 and then 2. Settling the
        // repeated answer as well would give 2 in the first round.
        EXPECT_EQ(support::timesLogged("这个是兑换成功了"), ++paid);
        EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
        EXPECT_FALSE(PendingOrder::isWaiting());
        EXPECT_FALSE(PendingOrder::isDialogWaiting());

        go("RedeemSuccessPanel/main/CloseView");
        if (isVisible("CashListPanel")) go("backBtnClick");
        RedeemAward::updateDiamondNum(2000);
    }
    EXPECT_EQ(engine::log::errorCount(), 0) << "a dialog of an earlier scene must not touch what is gone";
}

// An answer with no order in it ends the wait. The balance goes from 5,000 to 3,000 at the press
// and back to 5,000 here, and both waiting flags clear, so the button is free again.
TEST_F(Redemption, AnAnswerWithoutOrderClosesTheDialogAndLetsThePlayerOrderAgain) {
    pressRedeemWith(&server::Gateway::loseAnswer, 1);
    NetWorkCtrl::onMessage({{"type", orderAnswer}, {"seq", keptOrderNumber()}, {"data", Json::object()}});
    wait(1);
    EXPECT_FALSE(isVisible("RedeemPanel"));
    EXPECT_FALSE(isVisible("RedeemSuccessPanel"));
    EXPECT_FALSE(PendingOrder::isDialogWaiting());
    EXPECT_FALSE(PendingOrder::isWaiting());
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5000) << "what it held is given back";
}

TEST_F(Redemption, APressWhileAnOrderAwaitsItsAnswerSaysSoAndPlacesNoOther) {
    // Presses once and looks a single step later. The balance tells whether the press held a price
    // of its own: it would then read 1,000 and not 3,000.
    const auto expectTheNotice = [](const char* notice = "Your order still awaits the server") {
        tap("redeemGame");
        step();
        EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr(notice)));
        EXPECT_FALSE(isVisible("mLoading"));
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000) << "only the first order holds its price";
    };
    // Lost for good while the connection stays up, then lost again with a drop.
    pressRedeemWith(&server::Gateway::loseAnswer, 6);
    // A lost connection brings a different notice, so it must be up for this one to prove
    // anything.
    ASSERT_TRUE(NetWorkCtrl::isNetValid());
    expectTheNotice();
    wait(4);
    expectTheNotice();

    // Set before the drop, so that the order loses its answer again when it is sent after the
    // reconnect. The press four seconds on then finds the connection down.
    game.server().gateway.dropBeforeAnswering(orderMessage);
    game.server().gateway.dropConnections();
    wait(4);
    expectTheNotice("please check your network");
    until("RedeemSuccessPanel", 10);
    wait(1);
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_TRUE(NetWorkCtrl::Instance().msgBuffer.empty());
}

// An order waits through all rows, so each row could also bring the waiting notice. The notice
// that does appear shows which check comes first: a missing name and a lost connection both go
// before the waiting order. The offline row stands last because the connection it drops would
// spoil a row after it.
TEST_F(Redemption, TheRedeemButtonAsksForTheConnectionThenTheAccountThenNoOrderWaiting) {
    pressRedeemWith(&server::Gateway::loseAnswer, 6);
    // Each notice is new, so the one of an earlier row cannot pass for it.
    const std::tuple<const char*, const char*, bool, const char*> rows[] = {
        {"named, online", "Vega", true, "Your order still awaits the server"},
        {"unnamed, online", "", true, "Sorry, nothing entered"},
        {"named, offline", "Vega", false, "please check your network"},
    };
    for (const auto& [what, name, isOnline, notice] : rows) {
        SCOPED_TRACE(what);
        RedeemPanelView::instance->m_TxtID->setText(name);
        if (!isOnline) game.server().gateway.dropConnections();
        // One step lets the game notice the drop before the press.
        step();
        ASSERT_EQ(NetWorkCtrl::isNetValid(), isOnline);
        tap("redeemGame");
        step();
        EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr(notice)));
    }
}

TEST_F(Redemption, AnOrderThatTheBalanceDoesNotCoverIsNotSentAndARefusedOneGivesBackWhatItHeld) {
    openRedeemDialog();
    // Leaves 1,000 of the 5,000, short of the price of 2,000.
    RedeemAward::updateDiamondNum(4000, RedeemAward::subtract);
    tap("redeemGame");
    step();
    EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("Not enough")));
    EXPECT_THAT(orders(), testing::IsEmpty());
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 1000);
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size()) << "a refused order would lock the button";

    // A reward that the server no longer offers.
    RedeemAward::updateDiamondNum(4000);
    // The dialog keeps everything but the id, so the order passes the checks on the device and is
    // refused by the server, after its 2,000 were held. The real id is put back below to show that
    // the same dialog can still order.
    const std::int64_t offered = std::exchange(RedeemPanelView::instance->id, 999999);
    go("redeemGame");
    wait(1);
    EXPECT_THAT(visibleTree(), testing::HasSubstr("There is no such reward"));
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5000);
    // The saved balance is checked beside the one in memory, since the refund has to reach both.
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allDiamon"], 5000);
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrderHeld").size());
    EXPECT_TRUE(isVisible("redeemGame"));

    RedeemPanelView::instance->id = offered;
    go("redeemGame");
    until("RedeemSuccessPanel");
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_EQ(orders().size(), 1u);
}

TEST_F(Redemption, AnAnswerWhosePriceCannotBeTakenTakesNothingAndTheOrderIsPaidOnceWhenItCan) {
    pressRedeemWith(&server::Gateway::loseAnswer, 1);
    // Only the price is odd. Taken as it stands, subtracting -1,000,000 would add a million
    // diamonds.
    const Json odd = {{"currency", "ac1"}, {"cost", -1000000}, {"status", 1}, {"amount", 5}, {"type", 101}};
    NetWorkCtrl::onMessage({{"type", orderAnswer}, {"seq", keptOrderNumber()}, {"data", {{"order", odd}}}});
    step();
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000) << "a price below nothing would credit";
    EXPECT_THAT(visibleTree(), testing::HasSubstr("could not be used, so nothing was taken"));
    EXPECT_FALSE(isVisible("mLoading"));
    EXPECT_TRUE(isVisible("redeemGame"));
    // Unlike an answer without an order, this one leaves the order waiting and its 2,000 held, so
    // that a later answer can still settle it.
    EXPECT_TRUE(PendingOrder::isWaiting());
    EXPECT_TRUE(PendingOrder::isDialogWaiting());

    // After the next login the server answers it as it placed it.
    game.server().gateway.dropConnections();
    until("RedeemSuccessPanel", 10);
    wait(1);
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_FALSE(PendingOrder::isWaiting());
    EXPECT_FALSE(PendingOrder::isDialogWaiting());
    // The one error is the refused price; settling the order afterwards adds none.
    EXPECT_EQ(engine::log::errorCount(), 1);
}

// The press holds 2,000 and the shop takes the other 3,000, so the balance is 0 when the answer
// finally comes. The order can be paid only from its hold: measured against the balance, it would
// look uncovered and stay unpaid.
TEST_F(Redemption, AnOrderWhoseAnswerWasLostIsPaidOnceFromWhatItHeldThoughThePlayerSpentTheRest) {
    pressRedeemWith(&server::Gateway::loseAnswer, 1);
    ASSERT_EQ(orders().size(), 1u);
    // Spent in the shop while the answer is lost: all that is left beside what the order holds.
    RedeemAward::updateDiamondNum(3000, RedeemAward::subtract);
    game.server().gateway.dropConnections();
    wait(10);
    EXPECT_FALSE(PendingOrder::isWaiting()) << "Redeem would stay locked for this player";
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0) << "the price would be taken a second time";
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Redemption, AnOrderIsPaidOnceWhoeverPressesAfterItAndWhateverTheDeviceCouldKeep) {
    const std::string first = OtherData::getUid();
    // Half a second is short enough that the order is still unanswered when the second player logs
    // in.
    pressRedeemWith(&server::Gateway::dropBeforeAnswering, 0.5);
    logInAs("player-2");
    {
        // The second player's press cannot be kept, and must not leave the first one's answer to nobody.
        const support::HeldStore lock(game.dataFolder() / "preferences.db");
        tap("redeemGame");
        wait(0.5);
    }
    logInAs(first);
    logInAs("player-2");
    EXPECT_EQ(orders().size(), 0u) << "the second player ordered nothing";
    // Asked for by uid, because the second player is the one logged in here.
    EXPECT_EQ(game.server().game.player(first)["orders"].size(), 1u);
    // The balance belongs to the device and not to the player, so the first player's payment shows
    // here too.
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000) << "the placed order would never be paid";
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
}

TEST_F(Redemption, WhatAWaitingOrderWillTakeCannotBeSpentElsewhere) {
    const std::string first = OtherData::getUid();
    pressRedeemWith(&server::Gateway::loseAnswer, 1);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000) << "the player sees what they can spend";
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allDiamon"], 3000)
        << "held in the write that keeps the order";
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("pendingOrder"))["beside"]["held"]["price"], 2000)
        << "a record of the holds that cannot be read would charge the order twice";
    // The line gives the amount, the balance before and the balance after. One such line means the
    // price was held once.
    EXPECT_EQ(support::timesLogged("维护钻石:2000,前：5000,后:3000"), 1);
    EXPECT_EQ(support::timesLogged("维护钻石结束:3000"), 1);

    // Another player on the device orders the same card from what is left: it is not enough.
    logInAs("player-2");
    // 3,000 less 2,000 leaves 1,000, which does not cover the card. The 2,000 held for the first
    // player must not count towards it.
    RedeemAward::updateDiamondNum(2000, RedeemAward::subtract);
    ASSERT_TRUE(waitUntil([] { return !isVisible("mLoading"); }, 6));
    tap("redeemGame");
    step();
    EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("Not enough")));
    EXPECT_THAT(orders(), testing::IsEmpty());

    // The first player's answer comes and takes what was held, and nothing more.
    logInAs(first);
    wait(2);
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 1000);
    // A small credit after the payment shows that nothing of the hold is still being taken off:
    // 1,000 and 10 make 1,010.
    RedeemAward::updateDiamondNum(10);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 1010);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Redemption, TheShopCannotSellWhatAWaitingOrderHolds) {
    // Brings the balance to 100,000. The order then holds 2,000, and the 98,000 left do not reach
    // the price of the skin chosen below.
    RedeemAward::updateDiamondNum(95000);
    pressRedeemWith(&server::Gateway::loseAnswer, 6);
    go("CloseView");
    go("backBtnClick");
    go("Button_Shop");
    go("Line2/SkinButton#4");
    go("UnlockButton");
    step();
    EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("Not enough")));
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 98000) << "100,000 diamonds would buy the cannon and the order";
    EXPECT_FALSE(Nimbrel::HGameSkinController::instance().GetSkinInfo(7)->isUnlock());
}

TEST_F(Redemption, AnOrderThatTheDeviceCannotKeepIsNotSentAndTheNextPressSendsItOnce) {
    openRedeemDialog();
    {
        const support::HeldStore lock(game.dataFolder() / "preferences.db");
        tap("redeemGame");
        step();
        EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("could not be saved on this device")));
        // Two seconds would bring out an order that was sent late, in spite of the notice.
        wait(2);
        EXPECT_THAT(orders(), testing::IsEmpty()) << "a kill would leave it placed, with nothing kept or paid";
        EXPECT_EQ(RedeemAward::getCurrentDiamond(), 5000) << "what it would have held is put back";
        EXPECT_FALSE(PendingOrder::isWaiting());
        EXPECT_FALSE(isVisible("mLoading"));
    }
    // The dialog stayed open and the store is free again, so the same button now sends the order.
    go("redeemGame");
    until("RedeemSuccessPanel");
    wait(1);
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
}

TEST_F(Redemption, AnErrorRaisedInAnyWriteOfAnOrderPlacesNothingThatTheDeviceDoesNotPayOnce) {
    int changes = 0, raiseAt = 0;
    // Counts every change made inside a write and breaks off the one whose number is raiseAt. The
    // count is raised before it is compared, so it is at least 1 and a raiseAt of 0 switches this
    // off.
    engine::preferences::beforeEachChangeInAWrite([&](std::string_view) {
        if (++changes == raiseAt) throw std::runtime_error("the write is broken off");
    });
    // From the keeping of the order, through its answer, to the login after it: each change of those writes in turn.
    for (int change = 1; change <= 12; ++change) {
        SCOPED_TRACE(change);
        // A player of their own, so that the card is not pushed out of sight by the orders placed before.
        const std::string player = "player-" + std::to_string(change);
        logInAs(player);
        const double before = RedeemAward::getCurrentDiamond();
        openRedeemDialog();
        // Set after the login and the opening of the dialog, so that their changes are not counted
        // in. With 40 changes so far and change at 3, the 43rd is broken off, the third after the
        // press.
        raiseAt = changes + change;
        tap("redeemGame");
        step();
        // Read one step after the press, while the notice is still on screen, and compared once
        // the outcome is known.
        const bool isToldNotKept =
            testing::Value(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("could not be saved")));
        wait(2);
        // The same player logs in again, which lets an order that was kept but not settled get its
        // answer. The hook stays armed until after this, so that the higher numbers can fall into
        // these writes.
        logInAs(player);
        raiseAt = 0;
        wait(2);
        const auto placed = int(orders().size());
        EXPECT_LE(placed, 1);
        // Both outcomes are allowed as long as they agree: no order and nothing taken, or one
        // order and 2,000 taken.
        EXPECT_EQ(before - RedeemAward::getCurrentDiamond(), 2000 * placed) << "placed " << placed;
        EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allDiamon"],
                  RedeemAward::getCurrentDiamond());
        EXPECT_FALSE(PendingOrder::isWaiting());
        EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
        EXPECT_FALSE(LocalSave::get().getItem("pendingOrderHeld").size());
        EXPECT_FALSE(isVisible("mLoading"));
        EXPECT_EQ(isToldNotKept, placed == 0) << "a press that placed nothing says so, and only that";
        // Where the write broke off decides which views are open, so each is closed only if it
        // shows, from the front one to the list behind.
        for (const char* open : {"RedeemSuccessPanel/main/CloseView", "RedeemPanel/main/CloseView", "backBtnClick"}) {
            if (waitUntil([&] { return isVisible(open); }, 1)) go(open);
        }
        // Tops up by what is missing: 2,000 after a paid order, 0 after none.
        RedeemAward::updateDiamondNum(5000 - RedeemAward::getCurrentDiamond());
        wait(0.5);
    }
    // The hook refers to this test's own counters, so it has to go before they do.
    engine::preferences::beforeEachChangeInAWrite(nullptr);
}

TEST_F(Redemption, AnOrderTooLongForAnyFrameIsForgottenAtOnceAndCostsNothing) {
    openRedeemDialog();
    // An account name that came with the server's records, longer than one typed in.
    RedeemPanelView::instance->m_TxtID->setText(std::string(7900, 'x'));
    tap("redeemGame");
    step();
    EXPECT_THAT(textsOf("toastPanel"), testing::Contains(testing::HasSubstr("too long to send")));
    EXPECT_FALSE(PendingOrder::isWaiting()) << "every later press would say that it waits";
    EXPECT_FALSE(LocalSave::get().getItem("pendingOrder").size());
    EXPECT_FALSE(isVisible("mLoading"));

    // The dialog is still open, and a name that fits goes through it. The 3,000 at the end also
    // show that the long order took nothing.
    RedeemPanelView::instance->m_TxtID->setText("Vega");
    go("redeemGame");
    until("RedeemSuccessPanel");
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 3000);
}

TEST_F(Redemption, RecordsTooLongForAnyFrameAreToldOnceAndTheNextThatFitGo) {
    const auto told = [] { return std::ranges::count(textsOf("toastPanel"), Word::Common["RecordsTooLong"]); };
    // The server keeps the uploaded document as text inside the player's record, so it is parsed a
    // second time. The name in it tells which upload last got through.
    const auto serversName = [&] {
        const Json player = game.server().game.player(OtherData::userid);
        const Json document = Json::parse(player["preferences"]["LocalData"].get<std::string>());
        return document["GameData"]["userName"];
    };
    LocalData::Instance().saveDataToServer();
    wait(1);
    // Proves that an upload arrives at all. Without it, "Vega" further down could not show that
    // the long records were held back.
    ASSERT_EQ(serversName(), "Vega");
    // Longer than any source gives, as a later record might grow.
    GameData::Info["userName"] = std::string(9000, 'x');
    // Three uploads that are all too long must bring one notice, not three.
    for (int upload = 0; upload < 3; ++upload) LocalData::Instance().saveDataToServer();
    wait(1);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(serversName(), "Vega");

    GameData::Info["userName"] = "Ada";
    LocalData::Instance().saveDataToServer();
    wait(1);
    EXPECT_EQ(serversName(), "Ada");
}

TEST_F(Redemption, AnEmptyAnswerIsAskedAgainOnlyAfterASecond) {
    go("Button_Apply");
    // Lets the list's own first request go out, so that it is not counted below.
    wait(2);
    // Keeps the sequence number of this moment and returns how far it has moved on, which is the
    // number of messages sent since.
    const auto sent = [before = NetWorkCtrl::Instance().seq] { return NetWorkCtrl::Instance().seq - before; };
    listAnswers("{}");
    listAnswers("{}");
    // Just under the second. Both empty answers came before it, and together they may cause one
    // new request, not two.
    wait(0.9);
    EXPECT_EQ(sent(), 0);
    wait(2);
    EXPECT_EQ(sent(), 1);
}

TEST_F(Redemption, OddRowsAreSkippedOrShownSoundly) {
    GameData::Info["gameType"] = 0;
    go("Button_Apply");
    wait(0.5);
    EXPECT_TRUE(visible("imgHeadBg").get<engine::Image>().sprite) << "an unset game has a default";

    listAnswers(R"({"data": {"props": [null, {
        "orders": [7, {"type": 101, "amount": 1, "status": 1},
                   {"type": 101, "amount": 2, "status": 1, "need1": 0, "video1": 0, "tag1": 0, "time1": 0}],
        "cards": [{"id": "x"}, {"id": 1, "type": 999, "amount": 3, "currency": "ac2", "cost": 0}]}]}})");
    step();
    EXPECT_EQ(support::timesLogged("of the server is left out"), 3);
    EXPECT_EQ(textOf("BigCard/bg/Payout"), "+2");
    EXPECT_EQ(textOf("SmallCard/bg/Payout"), "+3");
    // Type 999 has no picture. The card is shown all the same, with its amount and an empty image.
    EXPECT_FALSE(visible("SmallCard").get<IconScrollView>().imgGift->sprite);
    // The needs and the cost are 0 here, which leaves nothing to divide by. The bars must read as
    // full.
    EXPECT_EQ(visible("BigCard").get<TagScrollView>().bar->fill(), 1);
    EXPECT_EQ(visible("SmallCard").get<IconScrollView>().progressBar->fill(), 1);
    EXPECT_EQ(support::timesLogged("UtilsLog:: 进度条：1"), 2);
}

TEST_F(Redemption, AnEndlessListIsCutShort) {
    go("Button_Apply");
    wait(0.5);
    const Json card = {{"id", 1}, {"type", 101}, {"amount", 5}, {"currency", "ac1"}, {"cost", 1}};
    Json body;
    body["data"]["props"][0]["cards"] = std::vector<Json>(7000, card);
    // The dumped text lives until the end of this statement, which is enough because it is parsed
    // within the call.
    listAnswers(body.dump().c_str());
    // 7,000 cards come in and 500 are built.
    EXPECT_EQ(visible("SmallCard").parent()->childCount(), 500);
}

TEST_F(Redemption, AnAccountNameIsCutTo254Characters) {
    go("Button_Apply");
    go("btnModify");
    go("m_InputID");
    type(std::string(300, 'x'));
    go("m_BtnSubmit");
    EXPECT_EQ(GameData::Info["userName"], std::string(254, 'x'));
}

TEST_F(Redemption, AnOrderCanGoToAnotherAccountAndCountsDownFromItsFullTime) {
    openRedeemDialog();
    go("setBtnClick");
    go("m_InputID");
    type("Lyra");
    go("m_BtnSubmit");
    go("redeemGame");
    until("dayText");
    // The other account belongs to this order alone; the player's own name stays as it was.
    EXPECT_EQ(orders().at(0)["account"], "Lyra");
    EXPECT_EQ(GameData::Info["userName"], "Vega");

    EXPECT_EQ(textOf("dayText"), "You can get Reward in 3 days");
    // Three days are 72 hours, and the first reading shows them whole. After 2.5 seconds two full
    // seconds are gone, hence 71:59:58.
    EXPECT_EQ(textOf("timeText"), "72:00:00");
    wait(2.5);
    EXPECT_EQ(textOf("timeText"), "71:59:58");
}

TEST_F(Redemption, ChoosingAnotherGameRebuildsTheScreenThatAsked) {
    const auto choose = [](const char* button, const char* game) {
        go(button);
        go(game);
        go("m_BtnConfirm");
        wait(0.5);
    };
    go("Button_Apply");
    choose("CallOpenGameSelect", "scrollContent/104");
    EXPECT_EQ(visible("SmallCard").get<IconScrollView>().imgGift->sprite->name(), "Image/gift_big_104");
    // The new list must replace the old one: cards left over from the first game would make a
    // seventh.
    EXPECT_FALSE(isVisible("SmallCard#7"));
    go("backBtnClick");

    go("Button_Skins");
    wait(0.5);
    EXPECT_EQ(textOf("CardItem"), "Opal");
    // Added before the game is chosen, so that the rebuilt screen has to show it. The text drops
    // the half card: 2.5 of 100 reads "2/100".
    CardManager::Instance()->AddNumberOfCards(1020006, 2.5f);
    choose("ReselectButton", "scrollContent/102");
    EXPECT_THAT(textsOf("CardItem"), testing::ElementsAre("Bolt", "2/100"));
    EXPECT_EQ(visible("CardItem").get<CardItem>().Image_Progress->fill(), 0.075f);
    // A card's bar goes to the engine's own log, a task's through the game's.
    EXPECT_EQ(std::ranges::count(support::logLines(), "进度条：0.02"), 1);
    EXPECT_EQ(support::timesLogged("UtilsLog:: 进度条：0.02"), 0);
    EXPECT_FALSE(isVisible("CardItem#7"));
}

TEST_F(Redemption, EachToggleOfTheGameChoiceStandsForTheGameItShows) {
    // Three games for more toggles than that. The names of the toggles no longer match: the
    // second, named 102, stands for game 103, and the one named 104 has no game and is hidden.
    GameController::gameList = Json::array({101, 103, 105});
    go("Button_Apply");
    go("CallOpenGameSelect");
    wait(0.5);
    EXPECT_FALSE(isVisible("scrollContent/104"));
    go("scrollContent/102");
    go("m_BtnConfirm");
    wait(0.5);
    EXPECT_EQ(GameData::Info["gameType"], 103) << "the second toggle shows the server's second game";

    go("CallOpenGameSelect");
    wait(0.5);
    // The choice is found again by the toggle's place in the list, so game 103 lights the toggle
    // named 102 and not its namesake.
    EXPECT_TRUE(visible("scrollContent/102").get<engine::Toggle>().isOn()) << "and is the one chosen again";
    EXPECT_FALSE(visible("scrollContent/103").get<engine::Toggle>().isOn());
}

}  // namespace
