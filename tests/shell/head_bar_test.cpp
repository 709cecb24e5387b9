/*
 * Plays the main scene of a whole game and checks its head bar: balances, tips, flying rewards,
 * the rating offer and the panels it opens. The tests call the controller, let time run in frames,
 * and read the result from labels, balances or counted log lines. Scenes are reloaded in mid-test,
 * so bar() looks the controller up at each call and the tests do not keep it across a reload.
 */
#include "shell/head_bar.h"

#include <set>

#include <gtest/gtest.h>

#include "core/global.h"
#include "core/notification_center.h"
#include "data/card_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/frame.h"
#include "engine/motion/armature.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "native/ads/ad_data.h"
#include "support/whole_game.h"

namespace {

class HeadBar : public testing::Test {
protected:
    HeadBar() { game.enterMain(); }

    static HeadContrl& bar() { return *Global::HeadCtr; }
    static void reload() {
        engine::loadScene("Main");
        support::runFrames(2);
    }
    // The two flags are set together, so the mode is wholly on or wholly off.
    static void setRewardMode(bool on) { CardData::isKRQ_OPEN = CardData::isFlag = on; }
    static int timesOpened(const std::string& panel) { return support::timesLogged("打开 " + panel + "-"); }

    support::WholeGame game;
};

TEST_F(HeadBar, OpensAPanelForATapInTheFirstFrameOfAScene) {
    drive::until("SelectGamePanel");  // Or it would open over the button.
    engine::loadScene("Main");
    support::runFrames(1);
    const engine::Vec2 button = engine::screenRect(drive::visible("Button_Setting")).centre();
    using Pointer = engine::input::Pointer;
    // Press and release are both posted before one frame runs, so that single frame has to handle
    // the whole tap.
    for (const auto kind : {Pointer::Kind::Down, Pointer::Kind::Up}) engine::input::post(Pointer{kind, 0, button});
    support::runFrames(1);
    EXPECT_EQ(timesOpened("SettingPanel"), 1);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(HeadBar, FollowsTheBalances) {
    RedeemAward::updateCoidNumber(1200);
    EXPECT_EQ(drive::textOf("coinNum"), "1200");

    const std::pair<double, const char*> cases[] = {{12, "12"}, {12.5, "12.5"}, {12.345, "12.35"}};
    for (const auto& [balance, text] : cases) {
        // Takes away the whole balance, so that the label shows this row's amount and not a sum.
        // The last row shows rounding to two decimals: 12.345 becomes 12.35.
        RedeemAward::updateDiamondNum(RedeemAward::getCurrentDiamond(), RedeemAward::subtract);
        RedeemAward::updateDiamondNum(balance);
        EXPECT_EQ(drive::textOf("diamondNum"), text);
    }
}

TEST_F(HeadBar, ShowsEachChangeForTwoSecondsAndCelebratesOnlyGains) {
    const auto& receipt = bar().CreditNodeBao->get<engine::Armature>();
    bar().setCoinTips(-30);
    EXPECT_EQ(drive::textOf("CreditNode/tips"), "-30");
    EXPECT_FALSE(receipt.isPlaying());

    support::runSeconds(1.5);
    // The second change comes 1.5 s after the first and starts the two seconds afresh: its text is
    // still there 1.9 s later and gone after 2.1 s. A change of zero counts as a gain.
    bar().setCoinTips(0);
    EXPECT_TRUE(receipt.isPlaying());
    support::runSeconds(1.9);
    EXPECT_EQ(drive::textOf("CreditNode/tips"), "+0");
    support::runSeconds(0.2);
    EXPECT_FALSE(drive::isVisible("CreditNode/tips"));
}

TEST_F(HeadBar, OfAnEarlierLoadHearsNothing) {
    const auto& subscriptions = Notificationcenter::getInstance().objlist;
    drive::until("SelectGamePanel");  // Its labels subscribe too.
    reload();
    // The first reload sets the number to compare with; two more must not add to it. Below, one
    // coin update has to log one line, which a bar left over from an earlier load would repeat.
    const size_t count = subscriptions.size();
    reload();
    reload();
    EXPECT_EQ(subscriptions.size(), count);

    const int before = support::timesLogged("全部金币数量");
    RedeemAward::updateCoidNumber(5);
    EXPECT_EQ(support::timesLogged("全部金币数量"), before + 1);
    EXPECT_EQ(drive::textOf("coinNum"), "5");
}

TEST_F(HeadBar, ScattersABurstAndCreditsItWhenTheLastIconLands) {
    bar().createPPDia(50, 7.5, "BasicPanel");
    support::runSeconds(0.3);
    std::set<float> places;
    for (const auto& icon : bar().animationBase->children()) places.insert(icon->localPosition().x);
    EXPECT_GT(places.size(), 40u);

    // At 1.9 s one of the 50 icons is still flying and nothing is credited yet. The whole 7.5
    // arrives with that last icon, not a share with each.
    support::runSeconds(1.6);
    EXPECT_EQ(bar().animationBase->childCount(), 1);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0);
    support::runSeconds(0.5);
    EXPECT_EQ(bar().animationBase->childCount(), 0);
    EXPECT_EQ(drive::textOf("diamondNum"), "7.5");
    EXPECT_EQ(drive::textOf("DiamonNode/tips"), "+7.5");
}

TEST_F(HeadBar, CreditsABurstOfCoinsOnce) {
    // Halves go to the even number, so 2.5 credits 2 and 3.5 credits 4. Without icons the amount
    // still counts, and a burst from OpenResultPanel credits nothing.
    const struct {
        int icons;
        double amount;
        const char* from;
        int credited;
    } cases[] = {
        {1, 2.5, "BasicPanel", 2}, {5, 3.5, "BoxPanel", 4}, {0, 9, "BasicPanel", 9}, {5, 9, "OpenResultPanel", 0}};
    for (const auto& [icons, amount, from, credited] : cases) {
        const int before = RedeemAward::getCurrentCoin();
        bar().createDia(icons, amount, from);
        support::runSeconds(2.5);
        // Landing and leaving the scene can both credit a burst. Reloading after the icons have
        // landed shows that the second does not repeat the first.
        reload();
        EXPECT_EQ(RedeemAward::getCurrentCoin() - before, credited) << icons << " from " << from;
    }
}

TEST_F(HeadBar, CreditsARewardThatIsStillInFlightWhenTheSceneOrTheGameEnds) {
    bar().createDia(10, 40, "BasicPanel");
    bar().createDia(10, 1000, "OpenResultPanel");
    support::runSeconds(0.5);
    // The reload cuts both bursts off in flight: the 40 are credited at once, the 1000 from
    // OpenResultPanel are not. The later 2, cut off by the shutdown, make 42.
    reload();
    EXPECT_EQ(drive::textOf("coinNum"), "40");
    support::runSeconds(3);

    bar().createDia(10, 2, "BasicPanel");
    support::runSeconds(1.5);
    engine::shutDown();
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 42);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(HeadBar, OffersTheRatingByItsRule) {
    const struct {
        bool rewardMode;
        int rated, interval, videos;
        bool offered;
    } cases[] = {
        {true, 0, 0, 14, false}, {true, 0, 0, 15, true}, {false, 0, 0, 15, false}, {true, 1, 0, 15, false},
        {true, 0, 1, 14, false}, {true, 0, 1, 15, true}, {true, 0, 7, 79, false},  {true, 0, 7, 80, true},
    };
    // Interval 0 needs the 15 videos of the first entry. Interval 1 finds a 0 and still needs 15,
    // and interval 7 lies past the end and takes the last entry, 80.
    OtherData::Rating_Config = {15, 0, 80};
    for (const auto& [rewardMode, rated, interval, videos, offered] : cases) {
        reload();
        setRewardMode(rewardMode);
        OtherData::Info["isRating"] = rated;
        OtherData::Info["rating_interval"] = interval;
        AdData::video_cnt = videos;
        const int before = timesOpened("Rating");
        bar().tryOpenRatingPanel();
        EXPECT_EQ(timesOpened("Rating") > before, offered) << interval << " with " << videos << " videos";
    }
}

TEST_F(HeadBar, OpensTheRedemptionScreensOnlyInTheRewardMode) {
    for (const bool rewardMode : {false, true}) {
        setRewardMode(rewardMode);
        bar().openCashListPanel();
        bar().openSkinsListPanel();
        // The log counts run on through the loop, so the expected 0 and 1 depend on the mode being
        // off in the first round.
        EXPECT_EQ(timesOpened("CashListPanel"), int(rewardMode));
        EXPECT_EQ(timesOpened("SkinsPanel"), int(rewardMode));
    }
}

}  // namespace
