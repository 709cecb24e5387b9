/*
 * Picks the stage table's row for the current level and draws the stage count, tile counts and
 * enemy counts from it. The row is cached, so UpdateStateData has to run for each new level, and
 * GetStageCount has to run before a stage's tile count is asked for. During play it tracks the
 * current stage and the tiles left in the level, and passes tile, reward and completion events on
 * to the facade.
 */
#include "game/level/stage_rules.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils_log.h"
#include "data/other_data.h"
#include "engine/platform/random.h"
#include "engine/ui/input_field.h"
#include "game/level/game_facade.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/stage/enemy_group.h"
#include "game/stage/hud.h"
#include "game/stage/power.h"
#include "game/stage/stage.h"

namespace Nimbrel {
namespace {

using Game::LevelManager;

/// A draw of 0 matches no row, so one draw in a hundred takes the fallback whatever the weights.
int drawCount(const std::vector<StageData::PropInfo>& rows, int fallback) {
    const int draw = engine::chance().below(0, 100);
    int bound = 0;
    for (const auto& row : rows) {
        // Each row owns the draws above its lower bound, up to and including its upper one. With
        // weights of 70 and 30, draws 1 to 70 take the first row and 71 to 99 the second.
        if (bound < draw && draw <= bound + row.Prop) return row.Count;
        bound += row.Prop;
    }
    return fallback;
}

}  // namespace

HGameController& HGameController::instance() {
    // The level manager asks for the controller while it wakes itself, which may be before this
    // component's onWake. Whichever comes first sets the field and runs Init.
    if (!m_instance) {
        m_instance = engine::findComponent<HGameController>(engine::Among::All);
        m_instance->Init();
    }
    return *m_instance;
}

void HGameController::Init() {
    Player = engine::findComponent<HPlayer>(engine::Among::All);
    HGameUI = engine::findComponent<Nimbrel::HGameUI>(engine::Among::All);
}

void HGameController::onWake() {
    if (m_instance) return;
    m_instance = this;
    Init();
}

void HGameController::onFrame() {
    if (engine::shortcutWentDown("space") && OtherData::gm_user) player().TestActiveGodMode();
}

int HGameController::currentLevel() const { return LevelManager::Instance->Level; }
int HGameController::bestScore() const { return MyGame::GameManager::BEST_SCORE(); }
int HGameController::completedLevel() const { return LevelManager::CompletedLevel(); }

void HGameController::StartGame() { LevelManager::Instance->StartTheGame(); }
void HGameController::ContinueGame() { LevelManager::Instance->ContinueTheGame(); }

void HGameController::RestartGame() {
    // Clears the carried total as well, so that the level loaded next starts from 0.
    LevelManager::Instance->clearScore();
    MyGame::GameManager::LoadGame({MyGame::GameType::New, 0}, false, 3);
}

const StageData& HGameController::currentStageData() {
    if (!_currentStageData) UpdateStateData();
    return *_currentStageData;
}

void HGameController::UpdateStateData() {
    if (StageDatas.empty()) throw std::out_of_range("The stage table has no row");
    // With rows for levels 1 to 5 and 6 to 10, level 6 takes the second row, and level 11, which
    // no row covers, takes the last.
    const auto covering = std::ranges::find_if(StageDatas, [level = currentLevel()](const StageData& row) {
        return row.LevelRange.x <= level && level <= row.LevelRange.y;
    });
    _currentStageData = covering != StageDatas.end() ? *covering : StageDatas.back();
}

int HGameController::GetStageCount() {
    const StageData& row = currentStageData();
    const int count = drawCount(row.StageProp, 2);
    StageTileCounts.assign(count, row.TileNum);
    levelTileCountMax = 0;
    // With a TileNum of 50 and two stages, draws of 0 and 20 give 50 and 70 tiles, and a level
    // total of 120.
    for (int& tiles : StageTileCounts) {
        tiles += engine::chance().below(0, 21);
        levelTileCountMax += tiles;
    }
    levelTileCount = levelTileCountMax;
    return count;
}

// Draws afresh on each call, so a caller that needs one steady number has to keep the result.
int HGameController::GetEnemyCount() { return drawCount(currentStageData().EnemyProp, 1); }

void HGameController::OnStageStartPlay(Stage& stage) {
    // Set before the mode is applied; OnTileDestroy and OnStageComplete dereference it, so they
    // must not run before a stage has started.
    currentStage = stage;
    isStagePlaying = true;
    // With a slow drain, invincible mode outlasts the travel, and must then hold for these enemies too.
    if (player().isGod) player().applyModeTo(stage);
}

void HGameController::OnTileDestroy(bool isDiamondOrBox) {
    --levelTileCount;
    player().AddPower();
    // When the stage counts one tile, the enemies leave and the facade is not told, even of a
    // plain tile. Diamonds and boxes skip the callback too, and have reward callbacks of their
    // own.
    if (currentStage->currentTileCount() == 1) {
        currentStage->enemyGroup().Hide();
    } else if (!isDiamondOrBox) {
        HGameManager::instance().OnTileDestroyCallback();
    }
}

void HGameController::RewardDiamond() { HGameManager::instance().OnRewardDiamondCallback(); }
void HGameController::RewardTreasure() { HGameManager::instance().OnRewardTreasureBoxCallback(); }

void HGameController::OnStageComplete() {
    isStagePlaying = false;
    UtilsLog::log("OnStageCompleted");
    currentStage->enemyGroup().Hide();
    HGameManager::instance().OnStageCompleteCallback();
}

void HGameController::OpenShop() { HGameUI->OpenShop(); }
void HGameController::CloseShop() { HGameUI->CloseShop(); }

}  // namespace Nimbrel
