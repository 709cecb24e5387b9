/*
 * Fills the level's screens and switches between them. UIManager listens to the level's static
 * events: a start shows the play panel, a loss swaps it for the game-over panel, and a win shows
 * the completion panel and then reloads. Panels write their texts before the base class shows
 * them, so an animation opens with current values. What passes from one load to the next travels
 * in the data given to LoadGame: the kind of game and the score.
 */
#include "game/template/level_panels.h"

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/template/services.h"
#include "game/template/skin_picker.h"
#include "shell/pop_ups.h"

using MyGame::GameManager;

namespace Game {
namespace {

constexpr float loadingSpeed = 3;

// Needs a LevelManager in the scene: the instance is used without a check.
LevelManager& level() { return *LevelManager::Instance; }
std::string levelTitle() { return fmt::format("Level {0}", level().Level); }

void showStages(StageProgressUI& progress) {
    progress.setTotalStage(level().TotalStage());
    // CurrentStage counts from 0 and the display from 1, so stage 0 is shown as 1.
    progress.setCurrentStage(level().CurrentStage + 1);
}

}  // namespace

void MenuPanel::onEnabled() {
    ShowHidable::onEnabled();
    // Read again whenever the menu is enabled, while the level texts are set once, at the start.
    _bestScoreTxt->setText(_bestScorePrefix + std::to_string(GameManager::BEST_SCORE()));
}

void MenuPanel::onStart() {
    _lvlTxt->setText(levelTitle());
    // A win reloads the scene with the type Continue, so this menu then also names the level just
    // completed. After a restart the type is New and the line stays hidden.
    const bool followsAWin = level().GameType == MyGame::GameType::Continue;
    _lvlCompletedTxt->object().setActive(followsAWin);
    if (followsAWin) _lvlCompletedTxt->setText(fmt::format("Level {0} Completed", LevelManager::CompletedLevel()));
}

void MenuPanel::OnClickPlay() {
    // The button can still be tapped while the menu fades, and a level must not start twice.
    if (CurrentShowState() == ShowState::HideAnimation) return;
    Hide();
    level().StartTheGame();
}

void MenuPanel::OnClickSkin() { UIManager::Instance->PlayerSkinSelectionPanel().Show(); }

void GamePlayPanel::Show(bool animate, engine::Action completed) {
    _lvlTxt->setText(levelTitle());
    showStages(*_stageProgressUI);
    ShowHidable::Show(animate, std::move(completed));
}

void GamePlayPanel::onFrame() {
    // Score and stage are polled each frame, while the title and the number of stages are set when
    // the panel is shown.
    if (_scoreTxt) _scoreTxt->setText(fmt::format("{0}{1}", _scorePrefix, level().Score));
    _stageProgressUI->setCurrentStage(level().CurrentStage + 1);
}

void GameOverPanel::Show(bool animate, engine::Action completed) {
    _restartBtn->object().setActive(true);
    showStages(*_stageProgressUI);
    _scoreTxt->setText(std::to_string(level().Score));
    _lvlTxt->setText(levelTitle());
    // Whether a rating is due is decided now, and the pop-up is looked up when the second has
    // passed.
    if (level().BestScoreArchived() && RatingPopUp::Available()) invokeAfter(1, [this] { ShowRating(); });
    ShowHidable::Show(animate, std::move(completed));
}

void GameOverPanel::ShowRating() {
    // The pop-up belongs to the shared panels and is absent when their manager has no instance.
    if (const auto popUp = SharedUIManager::RatingPopUp()) popUp->Show();
}

// Starts over with a score of 0, unlike a win, which carries the score on.
void GameOverPanel::OnClickRestart() { GameManager::LoadGame({MyGame::GameType::New, 0}, false, loadingSpeed); }

void LevelCompletePanel::Show(bool animate, engine::Action completed) {
    _levelText->setText(fmt::format("LEVEL {0}", level().Level));
    ShowHidable::Show(animate, std::move(completed));
}

void LevelCompleteScorePanel::setScore(int score) {
    _score = score;
    _scoreTxt->setText(std::to_string(score));
}

void LevelCompleteScorePanel::Show(bool animate, engine::Action completed) {
    // Takes the score from the load data, not from the running level.
    setScore(GameManager::LoadGameData.Score);
    _bestTxt->setText(fmt::format("BEST - {0}", GameManager::BEST_SCORE()));
    ShowHidable::Show(animate, std::move(completed));
}

void UIManager::onEnabled() {
    LevelManager::LevelStarted.add(this, [this] { _gamePlayPanel->Show(); });
    // The outcome is played as a routine because both endings pause before they change a panel.
    LevelManager::LevelResulted.add(this, [this](bool success) { startRoutine(success ? showWin() : showLoss()); });
    LevelManager::LevelContinued.add(this, [this] {
        _gamePlayPanel->Show();
        // A continued level comes after a loss, so this undoes what showLoss did.
        _gameOverPanel->Hide();
    });
}

// The events outlive the scene, and the handlers hold this object. Left subscribed, they would be
// called on a destroyed manager after a reload.
void UIManager::onDisabled() {
    LevelManager::LevelStarted.remove(this);
    LevelManager::LevelResulted.remove(this);
    LevelManager::LevelContinued.remove(this);
}

engine::Routine UIManager::showLoss() {
    co_await engine::seconds(0.1);
    _gamePlayPanel->Hide();
    _gameOverPanel->Show();
}

engine::Routine UIManager::showWin() {
    co_await engine::seconds(0.25);
    // The play panel is not hidden after a win; the reload that follows replaces the scene.
    _levelCompletePanel->Show();
    co_await engine::seconds(2);
    // Runs 2.25 seconds after the win and reads the score only then. A score of 120 goes into the
    // next load as 120.
    GameManager::LoadGame({MyGame::GameType::Continue, level().Score}, false, loadingSpeed);
}

}  // namespace Game
