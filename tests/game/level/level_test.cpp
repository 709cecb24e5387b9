/*
 * Checks how a level is laid out, won and drawn from its stage table. The first two tests work on
 * a loaded level; the other two replace the table and must call UpdateStateData before they ask
 * for anything, since that picks the row for the current level.
 */
#include <map>

#include "game/level/game_manager.h"
#include "support/tower.h"

namespace {

using Game::LevelManager;
using MyGame::GameManager;
using Level = support::Tower;

TEST_F(Level, ItsStagesZigzagAtAnEvenSpacing) {
    loadLevel(30);
    const auto stages = engine::findComponents<Stage>();
    // Fewer than three stages would give no second turn to compare with the first.
    ASSERT_GE(stages.size(), 3u);
    for (size_t i = 1; i < stages.size(); ++i) {
        const engine::Object &from = stages[i - 1]->object(), &to = stages[i]->object();
        // Turns lie between 45 and 60 degrees, with a little over for rounding.
        EXPECT_NEAR(engine::angleBetween(from.forward(), to.forward()), 52.5, 7.51);
        // The sign of the cross product's y tells the side, which must change at each turn.
        EXPECT_EQ(glm::cross(from.forward(), to.forward()).y > 0, i % 2 == 0);
        // Each stage stands its own size away from the one before, along its own forward
        // direction.
        EXPECT_LT(glm::distance(from.position() + to.forward() * stages[i]->TotalSize(), to.position()), 1e-3);
    }
}

TEST_F(Level, TheLastTileWinsItAtOnceAndOnlyOnce) {
    std::vector<bool> results;
    LevelManager::LevelResulted.add(&level(), [&](bool won) { results.push_back(won); });
    reachTreasureBox();
    EXPECT_EQ(LevelManager::CompletedLevel(), 0);

    breakDownTo(0);
    // A death after the win must change nothing: no second result and no failure panel.
    level().PlayerOnDied();
    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(LevelManager::CompletedLevel(), 1);
    // The top two tiles of each stage do not score, so 3 stages with 90 tiles in all would give
    // 84.
    EXPECT_EQ(level().Score, rules().levelTileCountMax - 2 * level().TotalStage());
    EXPECT_EQ(GameManager::BEST_SCORE(), level().Score);
    EXPECT_EQ(rules().levelTileCount, 0);
    drive::until("BounsPanel", 1);
    EXPECT_FALSE(drive::isVisible("SuccessfulPanel"));
    EXPECT_FALSE(drive::isVisible("GameFailPanel"));
}

TEST_F(Level, TheStageTableGivesTheFirstRowThatCoversItOrElseTheLast) {
    rules().StageDatas = {{{1, 5}, 10}, {{5, 8}, 20}, {{20, 30}, 30}};
    // Both ends of a range count: 5 is in two rows and takes the first. 9 falls between rows and
    // 99 beyond them, so both take the last.
    for (const auto& [number, tiles] : {std::pair{1, 10}, {5, 10}, {6, 20}, {8, 20}, {9, 30}, {99, 30}}) {
        level().Level = number;
        rules().UpdateStateData();
        EXPECT_EQ(rules().currentStageData().TileNum, tiles) << number;
    }
}

TEST_F(Level, ItsShapeIsDrawnByWeightAndWhatIsLeftOverTakesTheFallback) {
    // The stage weights add up to 70, so the remaining 30 in a hundred give the fallback of 2. A
    // weight of 0 is not drawn.
    rules().StageDatas = {{{1, 5}, 50, {{3, 50}, {5, 0}, {4, 20}}, {{3, 100}}}};
    rules().UpdateStateData();
    std::map<int, int> stages, enemies, tiles;
    for (int draw = 0; draw < 10000; ++draw) {
        ++stages[rules().GetStageCount()];
        ++enemies[rules().GetEnemyCount()];
        ++tiles[rules().GetCurrentStageTileCount(0)];
    }
    // The spread of such a count is about 50 in 10000 draws, so 200 leaves ample room for chance.
    EXPECT_NEAR(stages[3], 5000, 200);
    EXPECT_NEAR(stages[4], 2000, 200);
    EXPECT_NEAR(stages[2], 3000, 200);
    EXPECT_EQ(stages[5], 0);
    EXPECT_NEAR(enemies[1], 100, 40) << "one draw in a hundred, whatever the weights";
    // The map is sorted by key, so its ends are the fewest and the most tiles drawn: the row's 50,
    // and 20 more.
    EXPECT_EQ(tiles.begin()->first, 50);
    EXPECT_EQ(tiles.rbegin()->first, 70);
}

}  // namespace
