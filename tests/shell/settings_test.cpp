/*
 * Plays a logged-in game by tapping its buttons by name and checks the settings, rating and
 * developer panels. The fixture starts the game in developer mode, enters the main scene and puts
 * a fake in place of the phone's class, whose recorded calls show what the game asked of the
 * phone. Where a test is about storing, it drops the records from memory and loads them again, so
 * that what it then reads must have been saved.
 */
#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/global.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "native/andrio.h"
#include "shell/head_bar.h"
#include "shell/rating.h"
#include "shell/settings_panel.h"
#include "support/fake_java.h"
#include "support/listening.h"
#include "support/whole_game.h"

using namespace drive;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class Settings : public testing::Test {
protected:
    Settings() {
        game.enterMain();
        wait(1);
    }

    static app::Options options() {
        app::Options options = support::withoutRewards();
        options.developer = true;
        return options;
    }

    // The wait comes before the tap, to give a panel opened by the last step time to take it.
    // Nothing waits afterwards, so a check on the outcome may need a wait of its own.
    static void go(std::string_view button) {
        wait(0.5);
        tap(button);
    }

    /// Forgets what is only in memory, as the end of the program would.
    static void reloadRecords() {
        // The resets come before the load, so a value seen afterwards cannot be left over from
        // memory.
        GameData::reset();
        OtherData::reset();
        LocalData::Instance().loadDataFromLocal();
    }

    // Needs the rating panel closed at the start. It goes through the second page, picks the star,
    // confirms, and leaves time for the outcome.
    static void rate(std::string_view star) {
        Global::HeadCtr->openRatingPanel();
        for (const std::string_view button : {std::string_view("gotoPage2"), star, {"btn_ok"}}) go(button);
        wait(0.5);
    }

    // Declared before the phone, so the game is built first and the fake is laid over a running
    // game and removed before the game ends.
    support::WholeGame game{options()};
    support::FakeJavaClass phone{support::appClass};
};

TEST_F(Settings, TheSwitchesSilenceTheGameAndAreStored) {
    const auto isAudible = [] { return support::peakOf(support::listen(1)) > 0; };
    const auto vibrates = [&] {
        // Earlier calls are thrown away, so only those caused by setVibrator count.
        phone.takeCalls();
        Andrio::setVibrator(30, 1);
        return !phone.takeCalls().empty();
    };
    go("Button_Setting");
    EXPECT_TRUE(isAudible());
    EXPECT_TRUE(vibrates());

    go("Sound");
    go("Vibration");
    EXPECT_FALSE(visible("Sound").get<SettingsSoundToggleButton>().IsActive());
    // The records are read back before the scene loads, so the new scene starts from the stored
    // switches.
    reloadRecords();
    engine::loadScene("Main");
    // Draws off two seconds unheard, so that sound left from before the change does not count.
    support::listen(2);
    EXPECT_FALSE(isAudible());
    EXPECT_FALSE(vibrates());
    go("Button_Setting");
    wait(0.5);
    EXPECT_FALSE(visible("Vibration").get<SettingsVibrationToggleButton>().IsActive());

    // Turning the sound on again must be heard at once, without another scene load.
    go("Sound");
    EXPECT_TRUE(visible("Sound").get<SettingsSoundToggleButton>().IsActive());
    EXPECT_TRUE(isAudible());
}

TEST_F(Settings, AGoodRatingGoesToTheStoreAndIsRememberedAtOnce) {
    rate("starBg4");
    EXPECT_FALSE(isVisible("Rating"));
    EXPECT_THAT(phone.takeCalls(), Contains(HasSubstr("markApp")));
    // Follows the rating with no further step that could save, so the mark must be stored by now.
    reloadRecords();
    EXPECT_EQ(OtherData::Info["isRating"], 1);
}

TEST_F(Settings, APoorRatingLeadsToTheFeedbackMail) {
    rate("starBg3");
    tap("onBtnConnectUs");
    const auto calls = phone.takeCalls();
    // The mail carries the star's own number: starBg3 gives 3.
    EXPECT_THAT(calls, Contains(HasSubstr("_Feedback_3_")));
    EXPECT_THAT(calls, Not(Contains(HasSubstr("markApp"))));
}

TEST_F(Settings, AStarKeepsItsTapWhenThePressSlidesAndTheAreaAroundHearsTheRest) {
    const auto slide = [](engine::Vec2 from, engine::Vec2 by) {
        using Kind = engine::input::Pointer::Kind;
        // Posts one event per frame. A slide of 50 to the right is a press, a move to 25, a move
        // to 50 and a release there.
        for (auto [kind, at] : {std::pair(Kind::Down, from),
                                {Kind::Move, from + by / 2.f},
                                {Kind::Move, from + by},
                                {Kind::Up, from + by}}) {
            engine::input::post(engine::input::Pointer{kind, 0, at});
            step();
        }
    };
    Global::HeadCtr->openRatingPanel();
    go("gotoPage2");
    wait(0.5);
    const Rating& rating = visible("Rating").get<Rating>();
    const engine::Vec2 star = engine::screenRect(visible("starBg2")).centre();
    slide(star, {50, 0});
    // starNum counts from 0, so starBg2 gives 1.
    EXPECT_EQ(rating.starNum, 1) << "further than a drag begins, and still on the star";

    const engine::Rect area = engine::screenRect(visible("RatingSelectStar"));
    // Presses 10 inside the left edge at mid-height. The log gives the place from the centre, so
    // -390, 0 means that the edge lies at -400. No star is there, and the choice stays as it was.
    slide({area.min.x + 10, area.centre().y}, {0, 60});
    EXPECT_EQ(support::timesLogged("RatingSelectStar OnPointerDown -390, 0"), 1);
    EXPECT_EQ(rating.starNum, 1);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Settings, TheDeveloperPanelTakesAToggleFromItsFirstChange) {
    Global::HeadCtr->openGMNodePanel();
    go("btn_AD");
    // A single tap must be enough, which holds only if the toggle first showed the flag as it was.
    EXPECT_TRUE(Basic::tmpDebug);
    go("btn_flag");
    EXPECT_TRUE(Global::showAward());

    go("onBtnClose");
    wait(0.5);
    Global::HeadCtr->openGMNodePanel();
    wait(0.5);
    EXPECT_TRUE(Basic::tmpDebug && Global::showAward()) << "setting the toggles up changes nothing";
}

TEST_F(Settings, SlowTapsOnTheHeadLeadOnlyToTheRatingWhoseRefusalPutsTheNextOfferOff) {
    go("Button_Setting");
    // Each tap comes at least half a second after the last, too slowly to open the developer
    // panel.
    for (int i = 0; i < 6; ++i) go("onHead");
    EXPECT_FALSE(isVisible("GMNode"));
    go("onBtnPage1No");
    reloadRecords();
    // The refusal is stored as an interval, while isRating stays 0: the player has not rated.
    EXPECT_EQ(OtherData::Info["rating_interval"], 1);
    EXPECT_EQ(OtherData::Info["isRating"], 0);
}

TEST_F(Settings, TheRegionListSwitchesTheCurrencyAndBack) {
    Global::HeadCtr->openGMNodePanel();
    go("Country");
    go("Content/BR");
    EXPECT_THAT(textOf("BtnBase/Country"), testing::EndsWith("-BRL"));

    go("Country");
    wait(0.5);
    // The entry for the system's own region lies further down the list, so the list is scrolled
    // before the tap.
    scroll("countryNodeMain/main/List", 99);
    go("Content/sys");
    EXPECT_EQ(textOf("BtnBase/Country"), "地区选择:US-USD");
}

}  // namespace
