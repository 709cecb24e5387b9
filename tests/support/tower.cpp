/*
 * Brings the running game to a chosen level or stage for tests. A stage counts as ready once its
 * number matches the level's and it is Breaking; clearing stage after stage relies on that wait
 * between them.
 */
#include "support/tower.h"

#include "core/game_config.h"
#include "drive/player.h"
#include "engine/platform/random.h"

namespace support {

Tower::Tower() : game({.phone = {.rewards = false, .ads = phone::Ads::None}}) {
    game.enterMain();
    awaitStage();
}

void Tower::loadLevel(int number, int seed) {
    drive::release();
    Game::LevelManager::setCompletedLevel(number - 1);
    // Must come before the scene loads, or the level would be drawn from whatever state the
    // generator was left in.
    engine::chance() = engine::Generator(seed);
    engine::loadScene("Main");
    runFrames(2);
}

void Tower::awaitStage() {
    ASSERT_TRUE(runUntil([] {
        return stage().StageNo() == level().CurrentStage + 1 && stage().CurrentState == Stage::State::Breaking;
    }));
}

void Tower::breakDownTo(int tiles) {
    while (stage().currentTileCount() > tiles) stage().Break();
}

void Tower::goOnToNextStage() {
    drive::playUntil([] { return cannon().IsMoving; }, 30);
    awaitStage();
}

void Tower::reachTreasureBox() {
    while (stage().StageNo() < level().TotalStage()) {
        breakDownTo(0);
        goOnToNextStage();
    }
    breakDownTo(1);
}

void Tower::tune(const char* key, double value) { GameConfig::onlineConfig[key] = value; }

}  // namespace support
