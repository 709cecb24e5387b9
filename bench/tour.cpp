/*
 * Drives the game through a fixed course by button names and waits, and tells what kind of frame
 * has just run. playTour() creates the situations that frameKind() recognises from the scene, the
 * open panels and the stage rules, so a change to one may need a change to the other.
 */
#include "tour.h"

#include "core/global.h"
#include "drive/hands.h"
#include "drive/player.h"
#include "engine/scene/scene.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/stage/power.h"
#include "shell/head_bar.h"
#include "shell/panel_manager.h"

namespace bench {
namespace {

using Game::LevelManager;

/// From here on, levels have the tallest towers and the most enemies.
constexpr int firstLevel = 30;
constexpr int iconsInBurst = 50;

void visit(std::string_view button, std::string_view wayBack) {
    drive::tap(button);
    drive::wait(0.5);
    drive::tap(wayBack);
    // Waits for the panel to go, so that the next visit's tap does not meet it.
    drive::gone(wayBack);
    drive::wait(0.3);
}

void burstOverPanel() {
    drive::wait(0.5);
    for (int round = 0; round < 2; ++round) {
        // The two calls ask for 50 icons each, which makes the 100 children that frameKind() looks
        // for.
        Global::HeadCtr->createDia(iconsInBurst, 100, "");
        Global::HeadCtr->createPPDia(iconsInBurst, 100, "");
        drive::wait(2.2);
    }
}

}  // namespace

void playTour() {
    LevelManager::setCompletedLevel(firstLevel - 1);
    drive::playUntil("SuccessfulPanel");
    burstOverPanel();
    // The results panel belongs to level 30, so a higher level number shows that play has moved
    // on.
    drive::playUntil([] { return LevelManager::Instance->Level > firstLevel; }, 300);

    drive::wait(1);
    visit("Button_Setting", "SettingPanel/main/CloseView");
    visit("Button_Shop", "HShopPanel/main/Close");
    visit("Button_Apply", "CashListPanel/main/backBtnClick");

    drive::playToLose();
    drive::playUntil([] { return LevelManager::Instance->CurrentState != LevelManager::State::GameOver; }, 30);
    drive::wait(0.5);
}

std::string frameKind() {
    // The order decides: loading outranks panels, and an open panel outranks play, even while a
    // stage is being played.
    if (engine::currentScene() != "Main") return "loading";
    if (!PanelManager::panelNames.empty()) {
        const bool allAreFlying = Global::HeadCtr && Global::HeadCtr->animationBase->childCount() >= 2 * iconsInBurst;
        return allAreFlying ? iconBursts : PanelManager::panelNames.back();
    }
    auto& rules = Nimbrel::HGameController::instance();
    return rules.isStagePlaying && rules.player().isGod ? invinciblePlay : "play";
}

}  // namespace bench
