#pragma once

#include <gtest/gtest.h>

#include "game/level/game_facade.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/stage/cannon.h"
#include "game/stage/enemy_group.h"
#include "game/stage/power.h"
#include "game/stage/stage.h"
#include "support/whole_game.h"

namespace support {

/// The whole game on its first level, with the tower in play and nothing open over it.
class Tower : public testing::Test {
protected:
    Tower();
    void TearDown() override { EXPECT_EQ(engine::log::errorCount(), 0); }

    static Game::LevelManager& level() { return *Game::LevelManager::Instance; }
    static Nimbrel::HGameController& rules() { return Nimbrel::HGameController::instance(); }
    static HGameManager& facade() { return HGameManager::instance(); }
    static Nimbrel::HPlayer& power() { return rules().player(); }
    static Game::Player& cannon() { return level().Player(); }
    static Stage& stage() { return *rules().currentStage; }

    /// Loads that level as the seed draws it, and stops as its first tower begins to rise.
    static void loadLevel(int number, int seed = 1);
    /// Runs frames until the level's current stage is in play.
    static void awaitStage();
    /// Hits the tower, with no ball and in no time, until that many tiles are left.
    static void breakDownTo(int tiles);
    /// Takes the plain way on from the stage-success panel, as far as the next stage.
    static void goOnToNextStage();
    /// Leaves only the treasure box standing.
    static void reachTreasureBox();
    /// Changes one value of the online configuration, which the next load takes up.
    static void tune(const char* key, double value);

    WholeGame game;
};

}  // namespace support
