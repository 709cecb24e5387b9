/*
 * Builds a level from a chain of stages and runs it until it is won or lost. Waking creates the
 * stages and puts the player before the first one; onStart prepares that stage, and StartTheGame
 * hooks up its events and lets the player act. A completed stage goes to the rule keeper, except
 * the last, which goes straight to ToNextStage and so to the win. The score lives in this object,
 * and only a win copies it to the static total that the next load starts from.
 */
#include "game/level/level_manager.h"

#include <algorithm>

#include "core/linq_extensions.h"
#include "core/local_save.h"
#include "game/level/game_manager.h"
#include "game/level/stage_rules.h"
#include "game/stage/cannon.h"
#include "game/stage/stage.h"
#include "game/stage/tiles.h"
#include "game/template/services.h"

void LevelCreator::Create(int count) {
    if (count <= 0) return;
    const engine::Template stagePrefab = LinqExtensions::GetRandom(_stagePrefabs);
    engine::Vec3 position = _startPoint->position();
    engine::Quat rotation = engine::noRotation;
    int profileId = 0, colorProfileId = 0;

    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // The sign alternates and each turn adds to the heading so far: draws of 50, 55 and 48
            // give headings of -50, 5 and -43 degrees.
            const float turn = engine::chance().between(45, 60);
            rotation = engine::angleAxis(i % 2 == 0 ? turn : -turn, engine::upAxis) * rotation;
            // This stage is not in the list yet, so back() is the one before it, and its size sets
            // the gap.
            position += rotation * (engine::forwardAxis * _stages.back()->TotalSize());
        }
        Stage& stage = engine::instantiate(stagePrefab, position, rotation)->get<Stage>();
        // The profiles are listed on the stage itself, so they can be drawn only once the first
        // one exists.
        if (i == 0) {
            profileId = LinqExtensions::GetRandom(stage.StageTileProfiles()).id;
            colorProfileId = LinqExtensions::GetRandom(stage.ColorProfiles()).id;
        }
        stage.setStageNo(i + 1);
        stage.Init(profileId, colorProfileId, i, count);
        _stages.push_back(stage);
    }
}

namespace Game {

using MyGame::GameManager;

/// Kept in bounds, so that a damaged value still gives a level to play.
int LevelManager::CompletedLevel() { return std::clamp(PrefManager::GetInt("CompletedLevel"), 0, 1'000'000); }
void LevelManager::setCompletedLevel(int level) { PrefManager::SetInt("CompletedLevel", level); }

bool LevelManager::BestScoreArchived() const { return Score >= GameManager::BEST_SCORE(); }

void LevelManager::onWake() {
    // After a loss the static total still dates from before the level, so a reload drops the
    // points made in it.
    Score = cumulativeScore;
    Instance = this;
    GameType = GameManager::LoadGameData.GameType;
    engine::guarded([this] { buildLevel(); });
}

void LevelManager::buildLevel() {
    // Level and Instance must both be set by now: the rule keeper reads the level through Instance
    // to choose the table row that the stage count is drawn from.
    Level = CompletedLevel() + 1;
    auto& rules = Nimbrel::HGameController::instance();
    rules.UpdateStateData();
    _levelCreator->Create(rules.GetStageCount());
    _stages = _levelCreator->Stages();
    _player->object().setPosition(shootingSpot(stageInPlay()));
    _player->Died.add(this, &LevelManager::PlayerOnDied);
}

Stage& LevelManager::stageInPlay() const {
    if (CurrentStage >= TotalStage()) throw engine::MissingObject("The level has no stage left to play");
    return *_stages[CurrentStage];
}

engine::Vec3 LevelManager::shootingSpot(const Stage& stage) const {
    // Steps back against the stage's forward direction: at the default distance of 5, a stage at z
    // = 20 that faces +z is shot at from z = 15.
    return stage.object().position() - _shootingDistance * stage.object().forward();
}

void LevelManager::onEnabled() {
    ResourceManager::PlayerSkinSelectionChanged.add(this, &LevelManager::ResourceManagerOnPlayerSkinSelectionChanged);
}

void LevelManager::onDisabled() { ResourceManager::PlayerSkinSelectionChanged.remove(this); }

void LevelManager::ResourceManagerOnPlayerSkinSelectionChanged(const PlayerSkin& skin) { _player->setPlayerSkin(skin); }

void LevelManager::onStart() { startRoutine(beginStage()); }

engine::Routine LevelManager::beginStage() {
    _player->BallLeftCount = stageInPlay().TotalShootCount();
    auto activation = stageInPlay().Activate();
    co_await activation;
}

void LevelManager::listenTo(Stage& stage) {
    stage.BreakTile.add(this, &LevelManager::StageOnBreakTile);
    stage.Completed.add(this, &LevelManager::OnStageCompleted);
}

void LevelManager::StartTheGame() {
    listenTo(stageInPlay());
    _player->Active = true;
    CurrentState = State::Playing;
    // Counted before the event, so listeners already see this game in the total.
    GameManager::setTOTAL_GAME_COUNT(GameManager::TOTAL_GAME_COUNT() + 1);
    LevelStarted();
}

void LevelManager::OnStageCompleted() {
    if (CurrentStage == TotalStage() - 1) return ToNextStage();
    Nimbrel::HGameController::instance().OnStageComplete();
}

void LevelManager::ToNextStage() { startRoutine(changeStage()); }

engine::Routine LevelManager::changeStage() {
    // Read before the index moves on, since stageInPlay() would then give the next stage, or throw
    // after the last.
    const engine::Vec3 finishedSpot = stageInPlay().object().position();
    if (++CurrentStage >= TotalStage()) {
        // Stored before the win is announced, so a listener that reloads the scene finds the full
        // score carried over.
        cumulativeScore = Score;
        OverTheGame(true);
        co_return;
    }
    co_await engine::seconds(0.3);

    const std::vector<engine::Vec3> way{finishedSpot, shootingSpot(stageInPlay())};
    auto travel = _player->Move(way);
    co_await travel;

    listenTo(stageInPlay());
    auto beginning = beginStage();
    co_await beginning;
}

void LevelManager::OverTheGame(bool success) {
    // Without this, a player who died after the win would raise LevelResulted again, as a loss.
    if (CurrentState == State::GameOver) return;
    _player->Active = false;
    CurrentState = State::GameOver;
    // Saved before LevelResulted, because the next load builds CompletedLevel() + 1: winning level
    // 7 stores 7, and the reload plays 8.
    if (success) setCompletedLevel(Level);
    GameManager::setBEST_SCORE(Score);
    LevelResulted(success);
}

void LevelManager::ContinueTheGame() {
    ++ContinueCount;
    // Uses what the stage still needs, not the full count from beginStage. After a win there is no
    // stage in play, and this would throw.
    _player->BallLeftCount = stageInPlay().ShootLeft();
    _player->Active = true;
    CurrentState = State::Playing;
    LevelContinued();
}

}  // namespace Game
