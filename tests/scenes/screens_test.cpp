/*
 * Walks one running game through its screens by tapping nodes by name, and at each stop waits,
 * collects text faults and keeps a picture. The walk is cut into steps that share the fixture's
 * game and the global game data, so each step begins on the screen where the one before it ended,
 * and the steps cannot be reordered or run alone. It is repeated for four languages. A second test
 * opens the main screen in three window shapes and reads pixels from a screenshot, to compare the
 * drawn picture with the positions that the scene reports.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/game_data.h"
#include "data/redeem_award.h"
#include "drive/player.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/ui/controls.h"
#include "net/socket_send.h"
#include "support/text_faults.h"
#include "support/whole_game.h"

namespace {

using namespace drive;

/// Visits every screen in one language. With COMETPOP_SHOTS set to a folder, it leaves a picture of each there.
class Screens : public testing::TestWithParam<const char*> {
protected:
    static app::Options options() {
        app::Options options;
        options.phone.locale = phone::Locale::parse(GetParam());
        options.window = {540, 960};
        options.developer = true;
        return options;
    }

    // The wait comes first, so that the texts are checked after the tap before it has had time to
    // take effect. A fault does not end the walk, as the expectation is not fatal; the screen's
    // name in the message tells where it arose.
    void look(std::string_view screen) {
        wait(0.6);
        EXPECT_THAT(support::textFaults(), testing::IsEmpty()) << screen;
        game.keepShot(fmt::format("{}-{}", GetParam(), screen));
    }

    void visit(std::string_view button, std::string_view screen) {
        tap(button);
        look(screen);
    }

    // Waits as long as look() does but checks nothing, for steps that only lead on to another
    // screen or back from one.
    static void go(std::string_view button) {
        tap(button);
        wait(0.6);
    }

    void firstRun() {
        look("loading");
        until("SelectGamePanel");
        look("game-choice");
        go("scrollContent/103");
        visit("m_BtnConfirm", "account-entry");
        // The tap has to come before type(), which is given no field of its own.
        go("m_InputID");
        type("Stargazer");
        visit("m_BtnSubmit", "guide-1");
        visit("OpenTaskList", "guide-2");
        visit("guide/iconScroll/Viewport/Content/SmallCard", "guide-3");
        visit("backBtn", "guide-4");
        go("CloseLastView");
    }

    void results() {
        playUntil("SuccessfulPanel");
        look("stage-won");
        playUntil("BounsPanel");
        wait(2);
        look("boxes");
        tap("Box1");
        until("btnClaim");
        look("box-result");
        visit("btnClaim", "box-claimed");
        wait(2);
        go("ContinueButton");
        playLevels(2);
        playUntil("btnVideo");
        wait(2);
        look("stage-won-video");
        visit("btnVideo", "advertisement");
        go("close");
        playToLose();
        until("Restart");
        look("game-over");
        go("Restart");
        playLevels(1);
        wait(1);
        look("home");
    }

    // Expects the list with SmallCard to be open and returns to it, so it can be called again
    // without steps between. redemption() places its first order by visits, for the pictures, and
    // the next two through here.
    void order() {
        go("SmallCard");
        go("redeemGame");
        go("RedeemSuccessPanel/main/CloseView");
    }

    void redemption() {
        // Sets the balance directly instead of earning it by play, before the rewards screen is
        // opened.
        RedeemAward::updateDiamondNum(9000);
        visit("Button_Apply", "rewards");
        visit("CallOpenRule", "rules");
        go("CashRulePanel/main/OK");
        visit("CallOpenGameSelect", "game-change");
        go("m_BtnCancel");
        visit("SmallCard", "redeem");
        visit("redeemGame", "order-placed");
        go("RedeemSuccessPanel/main/CloseView");
        SocketSend::C2S_ad202202_event_cuttime(50, 0);
        order();
        SocketSend::C2S_ad202202_event_cuttime(0, 4 * 86400);
        order();
        SocketSend::C2S_ad202202_event_cuttime(4, 0);
        go("backBtnClick");
        visit("Button_Apply", "orders");
        go("backBtnClick");
        visit("Button_Skins", "cards");
        go("CloseButton");

        // The name is taken out for two pictures and put back below, because shop() and settings()
        // run on the same data.
        const Json name = std::exchange(GameData::Info["userName"], "");
        visit("Button_Apply", "rewards-no-account");
        go("backBtnClick");
        visit("Button_Skins", "cards-no-account");
        go("CloseButton");
        GameData::Info["userName"] = name;
    }

    void shop() {
        visit("Button_Shop", "shop");
        int number = 0;
        // Both lists of children are taken before the first click. Every card has a child called
        // Button, so the handler is called on the card's own component rather than through a tap
        // by name. The number runs on across both lines: with three cards in the first, the second
        // would begin at shop-4.
        for (const auto& line : {visible("Line1").children(), visible("Line2").children()}) {
            for (const auto& skin : line) {
                skin->get<engine::Button>("Button").onClick();
                look(fmt::format("shop-{}", ++number));
            }
        }
        go("HShopPanel/main/Close");
    }

    void settings() {
        visit("Button_Setting", "settings");
        visit("CallOpenContactUs", "contact");
        go("Contactus/main/CloseView");
        visit("CallOpenTermsPanel", "terms");
        go("OK");
        visit("CallOpenPrivacyPanel", "privacy");
        go("OK");
        // Four taps here and a fifth in the visit below bring up the developer screen. After it is
        // closed, one more tap on the same node leads to the rating.
        for (int i = 0; i < 4; ++i) tap("onHead");
        visit("onHead", "developer");
        visit("Country", "developer-regions");
        go("onBtnCloseCountryNode");
        go("onBtnClose");
        visit("onHead", "rating-1");
        go("gotoPage2");
        visit("starBg2", "rating-2");
        visit("btn_ok", "rating-3");
    }

    // Built anew for each language. The test framework sets the parameter before it constructs the
    // fixture, so options() can already read it here.
    support::WholeGame game{options()};
};

TEST_P(Screens, EveryTextFitsAndCanBeDrawn) {
    firstRun();
    results();
    redemption();
    shop();
    settings();
    EXPECT_EQ(engine::log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Values("en", "es", "pt", "id"),
                         [](const auto& language) { return std::string(language.param); });

class WindowShapes : public testing::TestWithParam<engine::Size> {};

TEST_P(WindowShapes, TheHeadBarIsDrawnInItsPlace) {
    const engine::Size window = GetParam();
    app::Options options = support::withoutRewards();
    options.window = window;
    support::WholeGame game(options);
    game.enterMain();
    wait(0.5);
    game.keepShot(fmt::format("home-{}x{}", window.x, window.y));
    const auto file = engine::desktop::dataFolder() / "screen.png";
    game.shot(file);

    const engine::Bitmap picture = engine::loadPng(file);
    // Picture pixels for one unit of the scene, taken from the height alone; the width only moves
    // the centre.
    const float scale = float(picture.size.y) / engine::screen::height;
    const auto colorOf = [&](std::string_view name) {
        const engine::Vec3 at = visible(name).position() * scale;
        // The scene counts from the middle with y upwards, the picture from its top left corner
        // downwards. In a 540x960 picture, a scaled position of (100, 300) is read at pixel (370,
        // 180).
        return picture.at(picture.size.x / 2 + int(at.x), picture.size.y / 2 - int(at.y));
    };
    EXPECT_EQ(picture.size.y, window.y);
    const engine::Color coin = colorOf("CreditNode/icon"), diamond = colorOf("DiamonNode/icon");
    // The weaker of the two channels decides, so plain red or green would not pass for gold.
    EXPECT_GT(std::min(coin.r, coin.g), 0.7f) << "gold";
    EXPECT_GT(std::min(diamond.g, diamond.b), 0.7f) << "ice blue";
}

INSTANTIATE_TEST_SUITE_P(, WindowShapes,
                         testing::Values(engine::Size(540, 960), engine::Size(1080, 1920), engine::Size(1600, 900)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
