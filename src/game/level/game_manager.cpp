/*
 * Stores the best score and the number of games in the preferences, and loads scenes either at
 * once or behind the shared loading panel.
 */
#include "game/level/game_manager.h"

#include <algorithm>

#include "core/local_save.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "game/template/services.h"
#include "shell/pop_ups.h"

namespace MyGame {
namespace {

constexpr std::string_view bestScoreKey = "BEST_SCORE", gameCountKey = "TOTAL_GAME_COUNT";

}  // namespace

int GameManager::BEST_SCORE() { return PrefManager::GetInt(bestScoreKey); }

void GameManager::setBEST_SCORE(int score) {
    // Equal scores are dropped too, so listeners hear only of real rises: with 40 stored, 40 does
    // nothing, while 41 is saved and then announced.
    if (BEST_SCORE() >= score) return;
    PrefManager::SetInt(bestScoreKey, score);
    TopScoreChanged(score);
}

/// Kept in bounds, so that adding to a damaged value cannot overflow.
int GameManager::TOTAL_GAME_COUNT() { return std::clamp(PrefManager::GetInt(gameCountKey), 0, 1'000'000'000); }
void GameManager::setTOTAL_GAME_COUNT(int count) { PrefManager::SetInt(gameCountKey, count); }

void GameManager::LoadGame(MyGame::LoadGameData data, bool showLoading, float loadingScreenSpeed) {
    // Set before the load begins, because the new scene's level manager reads it on waking.
    LoadGameData = data;
    LoadScene("Main", showLoading, loadingScreenSpeed);
}

void GameManager::LoadScene(const std::string& sceneName, bool showLoading, float loadingScreenSpeed) {
    const auto panel = SharedUIManager::LoadingPanel();
    if (!showLoading || !panel) return engine::loadScene(sceneName);

    panel->setSpeed(loadingScreenSpeed);
    // Captures copies, so the callback does not depend on this call's locals if the panel runs it
    // later.
    panel->Show(true, [sceneName, panel] {
        engine::loadScene(sceneName);
        panel->Hide();
    });
}

void GameManager::OnInit() { engine::screen::setTargetFrameRate(60); }

}  // namespace MyGame
