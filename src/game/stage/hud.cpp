/*
 * Reads the player's power, the level's tile counts and the score afresh every frame and writes
 * them to the images and texts, so nothing has to notify the HUD of a change. Start picks the row
 * of stage marks, spaces it and sets the two level numbers. Only the power bar carries state from
 * frame to frame: two flags and a time that delay its hiding.
 */
#include "game/stage/hud.h"

#include <fmt/format.h>

#include "core/global.h"
#include "core/numbers.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/skins/shop.h"
#include "game/skins/skin_controller.h"
#include "game/stage/power.h"
#include "locale/word.h"
#include "shell/head_bar.h"
#include "shell/panel_manager.h"

namespace Nimbrel {

HPlayer& HGameUI::player() const { return HGameController::instance().player(); }

void HGameUI::OpenShop() {
    Global::HeadCtr->OpenShopPanel(HGameSkinController::instance().SkinInfos);
    // `CloseShop` works through this reference and does nothing while it is empty.
    ShopMenu = PanelManager::savePanel["HShopPanel"];
}

void HGameUI::CloseShop() {
    if (ShopMenu) ShopMenu->get<ShopPlaneView>().Close();
}

void HGameUI::onStart() {
    PowerImage->sprite = InactivePowerBG;
    PowerGodGlow->object().setActive(false);
    ExclamationImage->object().setActive(false);

    const int stages = Game::LevelManager::Instance->TotalStage();
    level_two->setActive(stages == 2);
    level_three->setActive(stages == 3);
    level_four->setActive(stages != 2 && stages != 3);
    placeStageMarks(stages == 2 ? *level_two : stages == 3 ? *level_three : *level_four);

    const int level = HGameController::instance().currentLevel();
    LevelLeftText->setText(numbers::plain(level));
    LevelRightText->setText(numbers::plain(level + 1));
    LevelFillImage->setFill(0);
}

void HGameUI::placeStageMarks(engine::Object& marks) {
    const HGameController& game = HGameController::instance();
    if (game.levelTileCountMax <= 0) return;
    const float width = LevelFillImage->object().size().x;
    int tiles = 0;
    // The last stage ends where the bar ends, so it gets no mark.
    for (int stage = 1; stage < std::ssize(game.StageTileCounts); ++stage) {
        tiles += game.StageTileCounts[stage - 1];
        // The fallback row may hold fewer marks than the level needs; the first one missing ends
        // the work.
        const engine::ObjectRef mark = marks.find(fmt::format("Diamond{}", stage));
        if (!mark) break;
        const engine::Vec3 at = mark->localPosition();
        // The bar's middle is x = 0. With stages of 10, 10 and 20 tiles on a bar 400 wide, the
        // first mark goes to 400 * (10 / 40 - 0.5) = -100 and the second to 0.
        mark->setLocalPosition({width * (float(tiles) / float(game.levelTileCountMax) - 0.5f), at.y, at.z});
    }
}

void HGameUI::onFrame() {
    showLevelProgress();
    showPowerMode();
    PowerImage->setFill(player().PowerProp());
    PowerGodGlow->setFill(player().PowerProp());
    showOrHidePowerBar();
    showScore();
}

void HGameUI::showLevelProgress() {
    const HGameController& game = HGameController::instance();
    const int total = game.levelTileCountMax;
    // `levelTileCount` holds the tiles that are left: 30 of 40 fill a quarter of the bar.
    LevelFillImage->setFill(total > 0 ? float(total - game.levelTileCount) / float(total) : 0);
}

void HGameUI::showPowerMode() {
    const HPlayer& cannon = player();
    const bool isRunningOut = cannon.isGod && cannon.PowerProp() <= cannon.ActiveExclamationProp;
    PowerImage->sprite = cannon.isGod ? ActivePowerBG : InactivePowerBG;
    PowerGodGlow->object().setActive(cannon.isGod);
    PowerText->object().setActive(!isRunningOut);
    ExclamationImage->object().setActive(isRunningOut);
}

// Any power shows the bar and cancels a hide that has begun. The first frame without power only
// notes the time, and the bar goes once `PowerLoseRate` seconds have passed, so a tile hit in that
// gap keeps it from flickering.
void HGameUI::showOrHidePowerBar() {
    const double now = engine::clock::playTime();
    if (player().PowerProp() > 0) {
        isPowerUIView = true;
        isBeginPowerUIHide = false;
    } else if (isPowerUIView && !isBeginPowerUIHide) {
        isBeginPowerUIHide = true;
        hideClockTime = now;
    } else if (isBeginPowerUIHide && now - hideClockTime >= player().PowerLoseRate) {
        isPowerUIView = isBeginPowerUIHide = false;
    }
    PowerTrans->setActive(isPowerUIView);
}

void HGameUI::showScore() {
    if (const auto& level = Game::LevelManager::Instance) {
        ScoreText->setText(Word::fomatWord(Word::AllViewKey["Scores"], numbers::plain(level->Score)));
    }
}

}  // namespace Nimbrel
