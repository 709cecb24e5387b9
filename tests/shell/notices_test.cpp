/*
 * Checks the three kinds of notice that Global puts over a scene: toasts, dialogs and the busy
 * overlay. Each test starts a whole game, calls the notice directly and reads the words on the
 * screen, while time passes in frames or by hand.
 */
#include "shell/notices.h"

#include <gtest/gtest.h>

#include "core/global.h"
#include "engine/scene/scene.h"
#include "shell/root_controller.h"
#include "support/whole_game.h"

namespace {

using Texts = std::vector<std::string>;

TEST(Notices, AToastRisesRestsAndGoesInEitherScene) {
    support::WholeGame game;
    support::runFrames(1);
    ASSERT_EQ(engine::currentScene(), "Start");
    Global::Toast("Early");
    EXPECT_EQ(drive::textOf("Toast"), "Early");

    // Nothing in the new scene has started yet.
    ASSERT_TRUE(support::runUntil([] { return engine::currentScene() == "Main"; }));
    Global::Toast("Hello", {0, 500});
    // The reference turns false once the plate is destroyed, which is how the end is seen. It has
    // risen 85 by 0.55 s, still exists at 1.45 s and is gone at 1.6 s.
    const engine::ObjectRef plate = drive::visible("Toast/bg");
    EXPECT_EQ(plate->position(), engine::Vec3(0));
    support::runSeconds(0.55);
    EXPECT_EQ(plate->position(), engine::Vec3(0, 85, 0));
    support::runSeconds(0.9);
    EXPECT_TRUE(plate);
    support::runSeconds(0.15);
    EXPECT_FALSE(plate);
}

TEST(Notices, DialogsShowTheirWordsAndBlockTheGameUntilClosed) {
    support::WholeGame game(support::withoutRewards());
    game.enterMain();
    for (const std::string title : {"Careful", ""}) {
        Global::TitleTip(title, "Mind the blades");
        drive::wait(0.3);
        EXPECT_EQ(drive::textOf("TitleTipsNode/main/Ribbon"), title);
        EXPECT_EQ(drive::textOf("msgLabel"), "Mind the blades");
        // A tap beside the dialog, which must not reach the game; the check of Text_Start at the
        // end would notice.
        drive::tapAt({0, -700});
        drive::tap("closePage");
        drive::gone("TitleTipsNode", 0.3);
    }

    Global::Tip("No title");
    EXPECT_EQ(drive::textOf("msgLabel"), "No title");
    drive::tap("closePage");
    drive::gone("Tips", 0.3);
    EXPECT_TRUE(drive::isVisible("Text_Start")) << "a tap reached the cannon";
}

TEST(Notices, TheBusyOverlayShowsSecondsOnlyWhileThereAreAny) {
    support::WholeGame game;
    game.enterMain();
    Global::showLoading("Wait", 0);
    EXPECT_EQ(drive::textsOf("mLoading"), Texts{"Wait"});
    Global::showLoading("Wait", 2);
    EXPECT_EQ(drive::textsOf("mLoading"), (Texts{"Wait", "2se"}));

    for (const Texts& expected : {Texts{"Wait", "1se"}, Texts{"Wait"}}) {
        // Calls update() directly, without running frames. 62 calls take a little over one second
        // off the count, so 2 becomes 1 and then the number disappears.
        for (int frame = 0; frame < 62; ++frame) Global::MainCtr->mLoading->get<LoadingsPanel>().update();
        EXPECT_EQ(drive::textsOf("mLoading"), expected);
    }
}

}  // namespace
