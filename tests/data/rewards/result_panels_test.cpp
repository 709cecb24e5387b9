/*
 * Drives the panels that follow a level, and the shop, through the whole game and checks what they
 * pay. The fixture plays to a panel, notes the balances there, and later compares the change with
 * the numbers the panel showed. Presses that must count once are sent straight to the button's
 * onClick, so several of them land within one frame. The tests about videos and settings first
 * enter the main scene and then change the online config.
 */
#include <gmock/gmock.h>

#include "core/game_config.h"
#include "core/local_save.h"
#include "core/numbers.h"
#include "data/cards.h"
#include "data/game_data.h"
#include "data/redeem_award.h"
#include "data/rewards/bonus_panel.h"
#include "data/rewards/game_fail_panel.h"
#include "data/rewards/open_result_panel.h"
#include "data/rewards/successful_panel.h"
#include "drive/player.h"
#include "engine/platform/preferences.h"
#include "game/level/level_manager.h"
#include "native/ads/ad_counts.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "support/fake_java.h"
#include "support/whole_game.h"

using namespace drive;
using Game::LevelManager;
using support::timesLogged;

namespace {

/// Faster than any finger: no frame passes between the presses.
void hammer(std::string_view name) {
    // Looked up once: the first press may hide the button, and a second lookup by name would then
    // raise.
    const engine::Ref<engine::Button> button = visible(name).get<engine::Button>();
    for (int i = 0; i < 3; ++i) button->onClick();
}

double numberOn(std::string_view name) { return numbers::parseDouble(textOf(name)); }

class ResultPanels : public testing::Test {
protected:
    void reach(std::string_view name) {
        playUntil(name);
        wait(0.5);
        // Read after the wait, so that anything paid up to here stays out of the difference that
        // diamondsPaid returns.
        diamonds = RedeemAward::getCurrentDiamond();
        coins = RedeemAward::getCurrentCoin();
    }

    /// Once the flying icons have landed.
    double diamondsPaid() const {
        // Each call moves the game on by three seconds although the method is const, so panels may
        // change or leave meanwhile.
        wait(3);
        return RedeemAward::getCurrentDiamond() - diamonds;
    }

    // With this setting at 0 the tests meet btnVideo and btnNo where btnNoShow stood before.
    static void offerOnlyVideos() { GameConfig::onlineConfig["NoAd_Reward"] = 0; }

    support::WholeGame game;
    double diamonds = 0;
    int coins = 0;
};

TEST_F(ResultPanels, ThePointerSweepsEveryMultiplierAndAFreeClaimPaysWhatItShowsOnce) {
    reach("btnNoShow");
    const double base = SuccessfulPanel::Instance()->randomGetDiamondsNumber;
    std::set<double> multipliers;
    for (int frame = 0; frame < 200; ++frame) {
        step();
        // Rounding takes up the error of the shown number: a base of 7.33 shown as 110 gives
        // 15.007 and counts as 15.
        multipliers.insert(std::round(numberOn("btnNoShow/number") / base));
    }
    // The set is sorted and ElementsAre accepts no extras, so all three multipliers must turn up
    // and nothing between them.
    EXPECT_THAT(multipliers, testing::ElementsAre(10, 15, 20));

    // No frame runs between this reading and the press, so the pointer cannot move on to another
    // number.
    const double shown = numberOn("btnNoShow/number");
    hammer("btnNoShow");
    EXPECT_DOUBLE_EQ(diamondsPaid(), shown);
    EXPECT_EQ(LevelManager::Instance->CurrentStage, 1);
}

TEST_F(ResultPanels, AVideoHoldsThePointerAndPaysOnlyWhenWatchedToItsEnd) {
    game.enterMain();
    offerOnlyVideos();
    reach("btnVideo");
    tap("btnVideo");
    wait(1);
    // Closed after one second, before the video has ended, so nothing may be paid.
    tap("AdOverlay/close");
    EXPECT_EQ(diamondsPaid(), 0);

    // Read again, because the pointer has had three seconds to move since the first video was
    // closed.
    const double shown = numberOn("btnVideo/number");
    hammer("btnVideo");
    wait(1);
    EXPECT_EQ(numberOn("btnVideo/number"), shown);
    gone("AdOverlay");
    EXPECT_DOUBLE_EQ(diamondsPaid(), shown);
    // diamondsPaid has run three more seconds, time enough for another video to show if the extra
    // presses had asked for one.
    EXPECT_FALSE(isVisible("AdOverlay"));
    EXPECT_EQ(LevelManager::Instance->CurrentStage, 1);
}

TEST_F(ResultPanels, NoThanksComesLateAndTakesTheBaseRewardWhichNoSettingCanSpoil) {
    game.enterMain();
    offerOnlyVideos();
    GameConfig::onlineConfig["output2"] = {7};
    // Neither a zero nor a negative output1 may push the base reward out of the range from 1 to
    // 100.
    for (const int divisor : {0, -3}) {
        GameConfig::onlineConfig["output1"] = divisor;
        reach("btnVideo");
        EXPECT_FALSE(isVisible("btnNo"));
        // reach has already waited half a second, so the button has to appear between 0.5 and 2.5
        // seconds after btnVideo.
        until("btnNo", 2);
        const double base = SuccessfulPanel::Instance()->randomGetDiamondsNumber;
        EXPECT_THAT(base, testing::AllOf(testing::Ge(1), testing::Le(100)));
        hammer("btnNo");
        EXPECT_DOUBLE_EQ(diamondsPaid(), base);
    }
}

TEST_F(ResultPanels, EachBoxOpensAndPaysOnceAndTheLastLeadsOnOnce) {
    reach("BounsPanel");
    double shownDiamonds = 0, shownCoins = 0, shownCards = 0;
    for (const std::string box : {"Box1", "Box2", "Box3", "Box4"}) {
        EXPECT_EQ(isVisible(box + "/adOpenBg"), box != "Box1");
        hammer(box + "/box_close");
        // The default limit of 30 seconds leaves room for the video that comes before the prizes
        // of the boxes after the first.
        until("btnClaim");
        wait(1);
        shownDiamonds += numberOn("diamondNum");
        shownCoins += numberOn("goldNum");
        shownCards += numberOn("NumberImage");
        hammer("btnClaim");
        wait(0.5);
        EXPECT_TRUE(isVisible(box + "/box_open"));
    }

    // The panel is about to leave by itself.
    hammer("ContinueButton");
    EXPECT_DOUBLE_EQ(diamondsPaid(), shownDiamonds);
    EXPECT_EQ(RedeemAward::getCurrentCoin() - coins, shownCoins);
    // The three presses and the panel's own leaving must lead on only once between them.
    EXPECT_EQ(timesLogged("下一关卡1111+++"), 1);
    EXPECT_EQ(LevelManager::Instance->Level, 2);

    double collected = 0;
    // Summed over the whole set, since the boxes may have drawn different cards.
    for (const auto& card : *CardManager::Instance()->GetSpritesOfNumber(GameData::selectedGame())) {
        collected += card->number;
    }
    EXPECT_EQ(collected, shownCards);
}

TEST_F(ResultPanels, AFinishedCardIsNeverDrawnAndAFinishedSetLeavesTwoPrizes) {
    reach("BounsPanel");
    const CardList& cards = *CardManager::Instance()->GetSpritesOfNumber(GameData::selectedGame());
    // Only card 3 is left with room, so each of the 50 random draws has to return it.
    for (const auto& card : cards) card->number = 140;
    cards[3]->number = 10;
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(OpenResultPanel::SpawnSkin(), cards[3]);

    // With this card at 99 as well, the box shows the two-prize layout Two3 in place of Three.
    cards[3]->number = 99;
    tap("Box1");
    until("btnClaim");
    EXPECT_TRUE(isVisible("Two3"));
    EXPECT_FALSE(isVisible("Three"));
}

TEST_F(ResultPanels, ALostLevelIsAnsweredOnce) {
    playToLose();
    until("Restart");
    // Fetched beforehand, so that asking to continue and asking to restart fall within the same
    // frame.
    const engine::Ref<engine::Button> restart = visible("Restart").get<engine::Button>();
    hammer("UserHint");
    restart->onClick();
    wait(12);
    // One continue and a single level start show that the restart pressed second was ignored.
    EXPECT_EQ(LevelManager::Instance->ContinueCount, 1);
    EXPECT_EQ(timesLogged("LevelManagerOnLevelStarted+++"), 1);
}

TEST_F(ResultPanels, TheShopChargesOnePurchaseOnceAndCountsOneVideoOnce) {
    playLevels(1);
    wait(1);
    // Enough to pay the price of 100000 twice, so a second charge would show as -200000 instead of
    // being refused for lack of diamonds.
    RedeemAward::updateDiamondNum(250000);
    diamonds = RedeemAward::getCurrentDiamond();
    tap("Button_Shop");
    wait(0.5);
    tap("Line2/SkinButton#2");
    hammer("UnlockButton");
    wait(12);
    EXPECT_EQ(textOf("UnlockButton"), "Watch Ad (1/3)");

    scroll("ScrollView", 9);
    wait(0.5);
    tap("Line2/SkinButton#4");
    hammer("UnlockButton");
    EXPECT_EQ(diamondsPaid(), -100000);
    EXPECT_TRUE(isVisible("UseButton"));
}

TEST_F(ResultPanels, TheCountdownGoesOnAfterAFailedVideoAndOnlyTheFirstGiveUpCountsAsSuch) {
    playToLose();
    until("countDown");
    ASSERT_TRUE(waitUntil([] { return textOf("countDown") == "3"; }));
    EXPECT_NEAR(GameFailPanel::Instance()->Image_countdownBar->fill(), 0.5, 0.02);
    // The video stops the countdown: two seconds later it still stands at 3.
    tap("UserHint");
    wait(2);
    EXPECT_EQ(textOf("countDown"), "3");
    tap("AdOverlay/close");
    wait(0.2);
    EXPECT_EQ(textOf("countDown"), "2");
    gone("GameFailPanel", 2);

    playToLose();
    until("Restart");
    tap("Restart");
    // The first loss gave up by letting the countdown run out, the second by tapping Restart. Each
    // source must be logged once, so the second is not counted as a first again.
    for (const char* source : {"::giveup1", "::giveup2"}) {
        EXPECT_EQ(timesLogged(std::string("增加插屏累计权重") + source), 1) << source;
    }
}

TEST_F(ResultPanels, NoneLetsThePlayerOnOffLineWhileAnInterstitialIsDueAndMissing) {
    game.enterMain();
    offerOnlyVideos();
    GameConfig::onlineConfig["inter_new_user"] = 0;
    support::FakeJavaClass plugin(support::pluginClass);
    plugin.answer("hasInterstitialAd", false);

    for (const std::string button : {"btnNo", "ContinueButton", "Restart"}) {
        SCOPED_TRACE(button);
        button == "Restart" ? playToLose() : playUntil(button == "btnNo" ? "btnVideo" : "BounsPanel");
        until(button);
        // Set only once the button is there, so that the interstitial falls due on this very tap.
        GameData::Info[ad_counts::interWeight] = 1000;
        // The tap follows at once, before any frame could bring the connection back.
        NetWorkSocket::Instance().disposeSocket();
        tap(button);
        EXPECT_EQ(textOf("Toast"), "Sorry, please check your network and try again.");
        wait(8);
        ASSERT_TRUE(isVisible(button));

        NetWorkCtrl::onDropLine();
        ASSERT_TRUE(waitUntil(NetWorkCtrl::isNetValid));
        // Back on line the same button works, although the plugin still has no interstitial to
        // show.
        tap(button);
        gone(button, 1);
    }
}

TEST_F(ResultPanels, WithNoFreeBoxNoneIsMarkedAsFree) {
    game.enterMain();
    GameConfig::onlineConfig["box_free_number"] = 0;
    reach("BounsPanel");
    EXPECT_FALSE(isVisible("OpenImage"));
    tap("Box1");
    // Even the first box now asks for a video, which has to start within a second.
    until("AdOverlay", 1);
}

}  // namespace
