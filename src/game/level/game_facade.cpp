/*
 * Passes the host's calls on to the controllers of the stage game, and holds the events through
 * which the game answers. The facade keeps no game state of its own: settings are written straight
 * into the player, and skin data goes to the skin controller.
 */
#include "game/level/game_facade.h"

#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/skins/skin_controller.h"
#include "game/stage/power.h"
#include "shell/sound.h"

using Nimbrel::HGameController;
using Nimbrel::HGameSkinController;

namespace {

// Looked up at each call, so no reference to a player is kept here.
Nimbrel::HPlayer& player() { return HGameController::instance().player(); }

void switchMusicTo(std::string_view track) {
    BGMContrl::pauseMusic();
    BGMContrl::playBgm(track, 0.5f);
}

}  // namespace

HGameManager& HGameManager::instance() {
    // The scene is searched when no facade is remembered; later calls reuse the one found.
    if (!m_instance) m_instance = engine::findComponent<HGameManager>();
    return *m_instance;
}

void HGameManager::StartGame() { HGameController::instance().StartGame(); }
void HGameManager::RestartGame() { HGameController::instance().RestartGame(); }
void HGameManager::ContinueGame() { HGameController::instance().ContinueGame(); }
// Goes to the level manager, unlike the three calls above.
void HGameManager::ToNextStage() { Game::LevelManager::Instance->ToNextStage(); }

void HGameManager::SetPlayerFireable(bool value) {
    player().isPlayerFireable = value;
    // Allowing fire only sets the flag; forbidding must also end a burst that is under way.
    if (!value) player().EndFire();
}

void HGameManager::SetPlayerPowerAcquiredStep(int value) { player().PowerAcquiredValue = value; }
void HGameManager::SetPlayerPowerLoseStep(int value) { player().PowerLoseValue = value; }
void HGameManager::SetPlayerGodPowerLoseStep(int value) { player().GodLoseValue = value; }
void HGameManager::SetPlayerFireRate(float value) { player().FireRate = value; }
void HGameManager::SetPlayerPowerLoseRate(float value) { player().PowerLoseRate = value; }

void HGameManager::InitSkinController(int useSkinID, const std::vector<UnlockData>& allUnlockDatas) {
    HGameSkinController::instance().InitSkinInfo(useSkinID, allUnlockDatas);
}

void HGameManager::CheckSkinUnlockable(const std::vector<UnlockData>& targetUnlockDatas) {
    HGameSkinController::instance().CheckSkinUnlock(targetUnlockDatas);
}

void HGameManager::playFireBgm() { switchMusicTo("bgm_play"); }
void HGameManager::playNormalBgm() { switchMusicTo("bgm"); }
