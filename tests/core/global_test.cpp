/*
 * Checks global switches, the busy overlay and the start-up settings. The tests write straight
 * into static fields shared by the whole program, then read the result through Global or Basic.
 * The overlay test builds just enough of the controllers for the calls to find a panel, and the
 * settings test runs init repeatedly over changing native records.
 */
#include "core/global.h"

#include <gmock/gmock.h>

#include "core/basic.h"
#include "data/card_data.h"
#include "data/other_data.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "game/level/game_host.h"
#include "shell/notices.h"
#include "shell/root_controller.h"
#include "support/frames.h"
#include "support/native_records.h"

namespace {

TEST(Global, TheRewardModeFollowsTheSwitchOfItsVariant) {
    struct Case {
        bool sdkVariant, sdkSwitch, panelSwitch, shielded, shown;
    };
    // With the SDK variant its own switch decides alone, even when shielded, as row 0 shows.
    // Without it the panel switch must be on and the shield off, which rows 3 and 4 tell apart.
    const Case cases[] = {{true, true, false, true, true},
                          {true, false, true, false, false},
                          {false, true, false, false, false},
                          {false, false, true, false, true},
                          {false, true, true, true, false}};
    for (const Case& row : cases) {
        Basic::isKobu = row.sdkVariant;
        CardData::isKRQ_OPEN = row.sdkSwitch;
        CardData::isFlag = row.panelSwitch;
        OtherData::isShield = row.shielded;
        EXPECT_EQ(Global::showAward(), row.shown) << "row " << &row - cases;
    }
}

TEST(Global, TheBusyOverlayClosesFiveSecondsAfterTheFirstOfSeveralCalls) {
    // With no controllers in place the call must pass quietly. It must not leave a closing behind
    // either: one due at 5 seconds would shut the overlay 3 seconds after "first", before the
    // check at 4.
    Global::showLoading("Nobody is there to show this");
    support::runSeconds(2);

    // Inactive, so that the two controllers do not start the game.
    const auto controllers = engine::Object::create("controllers"), overlay = engine::Object::create("overlay");
    controllers->setActive(false);
    auto& panel = overlay->add<LoadingsPanel>();
    panel.label_msg = panel.label_se = engine::Object::create("label", overlay)->add<engine::Text>().object();
    Global::GameCtr = controllers->add<GameController>();
    Global::MainCtr = controllers->add<MainCtr>();
    Global::MainCtr->mLoading = overlay;

    Global::showLoading("first");
    support::runSeconds(4);
    EXPECT_TRUE(overlay->isActive());
    Global::showLoading("second");
    // Now 5.1 seconds after "first" but only 1.1 after "second", so the later call did not extend
    // the time.
    support::runSeconds(1.1);
    EXPECT_FALSE(overlay->isActive());

    controllers->destroyNow();
    // Runs past 5 seconds after "second", so that anything it left pending meets destroyed
    // controllers and must log no error.
    support::runSeconds(5);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(Basic, TakesWhatTheNativeRecordsHoldAndKeepsTheRest) {
    engine::screen::fitInto({540, 960});
    // Read before init, because no record below names the secret and the built-in one has to
    // survive.
    const std::string builtInSecret = Basic::appSecret;
    support::defineNativeRecords({});
    Basic::init();
    EXPECT_TRUE(Basic::isBrowser());

    // An unreadable flag keeps its built-in value, and costs nothing that follows it.
    support::defineNativeRecords({{"langCode", "es"}}, {{"isKobu", "yes"}, {"appKey", "987654321"}});
    EXPECT_NO_THROW(Basic::init());
    EXPECT_FALSE(Basic::isKobu);
    EXPECT_EQ(Basic::appKey + " " + Basic::langCode, "987654321 es");
    EXPECT_EQ(support::timesLogged(R"("isKobu" is no flag)"), 1);

    // A flag may come as text and a key as a number; both are converted to the field's own type.
    support::defineNativeRecords({{"langCode", "pt"}, {"currency", "BRL"}},
                                 {{"type", "android"}, {"isKobu", "True"}, {"appKey", 123456789}, {"pg_ver", nullptr}});
    Basic::init();
    EXPECT_FALSE(Basic::isDebug());
    EXPECT_TRUE(Basic::isKobu);
    EXPECT_EQ(Basic::appKey, "123456789");
    EXPECT_EQ(Basic::appSecret, builtInSecret);
    EXPECT_EQ(Basic::VERSION, "1.0.1");
    EXPECT_EQ(Basic::langCode + " " + Basic::currency, "pt BRL");
    EXPECT_EQ(Basic::TOP_PADDING, 75);
}

}  // namespace
