/*
 * Checks that the display over the play area follows the state of the level: numbers, stage marks,
 * progress, score, power bar and start hint. Tests change the rules, the player or the language
 * directly, run a frame so that the display catches up, and then read what is visible. The bar
 * tests also wait for changes that come with time.
 */
#include "game/stage/hud.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/stage/power.h"
#include "locale/word.h"
#include "support/whole_game.h"

namespace {

using drive::isVisible;
using Game::LevelManager;

class Hud : public testing::Test {
protected:
    Hud() { game.enterMain(); }

    static Nimbrel::HGameController& rules() { return Nimbrel::HGameController::instance(); }
    // Looked up at each call, so that a test which loads the scene again does not go on with the
    // old display.
    static Nimbrel::HGameUI& hud() { return *rules().HGameUI; }

    support::WholeGame game;
};

TEST_F(Hud, ShowsTheLevelWithItsStagesProgressAndScore) {
    for (const int level : {1, 9, 15, 40}) {
        // The level played is the one after the last completed, so 8 completed levels show level 9
        // and, to the right, 10.
        LevelManager::setCompletedLevel(level - 1);
        engine::loadScene("Main");
        support::runFrames(2);
        EXPECT_EQ(drive::textOf("LevelLeft"), std::to_string(level));
        EXPECT_EQ(drive::textOf("LevelRight"), std::to_string(level + 1));
        const int stages = LevelManager::Instance->TotalStage();
        EXPECT_EQ(isVisible("level_two"), stages == 2);
        EXPECT_EQ(isVisible("level_three"), stages == 3);
        // This layout serves every count other than two and three, not just four.
        EXPECT_EQ(isVisible("level_four"), stages != 2 && stages != 3);

        // Each diamond stands where the fill will be when its stage is cleared; stages differ in their tiles.
        const float width = hud().LevelFillImage->object().size().x;
        int tiles = 0;
        // The loop ends before the last stage, which has no diamond checked here.
        for (int stage = 1; stage < stages; ++stage) {
            tiles += rules().StageTileCounts[stage - 1];
            const float x = drive::visible(fmt::format("Diamond{}", stage)).localPosition().x;
            // The position is measured from the middle of the bar, so half a width is added to get
            // a share of the fill. With 30 of 120 tiles in the stages so far, the diamond belongs
            // at 0.25, a quarter of the width left of the middle.
            EXPECT_NEAR(x / width + 0.5f, float(tiles) / float(rules().levelTileCountMax), 1e-4) << level;
        }
    }

    EXPECT_EQ(hud().LevelFillImage->fill(), 0);
    // The count is of tiles still standing, so a quarter left means a fill of 0.75. The division
    // rounds down by less than a tile, which the tolerance below allows for.
    rules().levelTileCount = rules().levelTileCountMax / 4;
    LevelManager::Instance->Score = 321;
    support::runFrames(1);
    EXPECT_NEAR(hud().LevelFillImage->fill(), 0.75, 0.02);
    EXPECT_EQ(drive::textOf("ScoreText"), "Score:321");
}

TEST_F(Hud, ShowsThePowerBarWhileThereIsPowerAndWarnsBeforeInvincibleModeEnds) {
    Nimbrel::HPlayer& cannon = rules().player();
    EXPECT_FALSE(isVisible("PowerTrans"));
    cannon.AddPower();
    support::runFrames(1);
    EXPECT_TRUE(isVisible("PowerText"));
    EXPECT_FALSE(isVisible("ExclamationImage")) << "low power is no danger outside invincible mode";

    cannon.TestActiveGodMode();
    support::runFrames(1);
    EXPECT_TRUE(isVisible("PowerGodGlow"));
    EXPECT_EQ(hud().PowerImage->sprite, hud().ActivePowerBG);

    // The warning appears with a little under a quarter of the bar left, and the text gives way to
    // it.
    drive::until("ExclamationImage", 5);
    EXPECT_NEAR(hud().PowerImage->fill(), 0.23, 0.021);
    EXPECT_FALSE(isVisible("PowerText"));

    // The end of the warning is also the end of the mode, so glow and background must be back to
    // normal by now.
    drive::gone("ExclamationImage", 5);
    EXPECT_TRUE(isVisible("PowerText")) << "the empty bar lingers for a moment";
    EXPECT_FALSE(isVisible("PowerGodGlow"));
    EXPECT_EQ(hud().PowerImage->sprite, hud().InactivePowerBG);
    drive::gone("PowerTrans", 0.2);
}

// This test builds its own game with other options, so it does not use the fixture above.
TEST(StartHint, NamesTheDangerInThePlayersLanguageUntilTheFirstShot) {
    support::WholeGame game(support::withoutRewards());
    game.enterMain();
    const std::pair<const char*, const char*> dangers[] = {
        {"es", "enemigo rojo"}, {"pt_BR", "inimigo vermelho"}, {"id", "musuh merah"}, {"en", "red enemy"}};
    for (const auto& [language, danger] : dangers) {
        // The hint is already on screen and must change its language without a new load.
        Word::gmLanguageCode(language);
        support::runFrames(1);
        EXPECT_THAT(drive::textOf("Text_Start/DangerHint"), testing::HasSubstr(danger)) << language;
    }
    drive::press();
    EXPECT_TRUE(support::runUntil([] { return !isVisible("DangerHint"); }, 1));
}

}  // namespace
