#include "game/stage/touch_areas.h"

#include "core/utils_log.h"
#include "game/level/game_host.h"
#include "game/level/stage_rules.h"
#include "game/stage/power.h"

namespace Nimbrel {
namespace {

HPlayer& player() { return HGameController::instance().player(); }

}  // namespace

void ClickToFire::onPointerDown(const engine::PointerEvent& event) {
    if (isBeginFire) return;
    currentID = event.id;
    isBeginFire = true;
    UtilsLog::log("开火+++");
}

void ClickToFire::onFrame() {
    if (!isBeginFire || !player().isPlayerFireable) return;
    UtilsLog::log("开火1+++");
    player().TryFire();
    UtilsLog::log("开火2+++");
    if (GameController::instance) GameController::instance->IsShowMenu(false);
    UtilsLog::log("开火3+++");
}

void ClickToFire::onPointerUp(const engine::PointerEvent& event) {
    if (event.id != currentID) return;
    UtilsLog::log("开火4+++");
    isBeginFire = false;
    player().EndFire();
    UtilsLog::log("开火5+++");
}

void ClickToActiveGod::onPointerDown(const engine::PointerEvent&) { player().ActiveGodMode(); }

}  // namespace Nimbrel
