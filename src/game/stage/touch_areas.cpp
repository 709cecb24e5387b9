/*
 * Turns a held finger into a fire request on every frame in which the cannon may fire, and a press
 * on the other area into invincible mode. Firing lasts until that finger is lifted or something
 * covers the spot it pressed.
 */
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
    // While one finger fires, a second is ignored and cannot replace the stored id.
    if (isBeginFire) return;
    currentID = event.id;
    pressedAt_ = event.position;
    isBeginFire = true;
    UtilsLog::log("开火+++");
}

void ClickToFire::onFrame() {
    // Checked before firing, so a panel that has just opened stops the shots at once.
    if (isBeginFire && isCovered()) stopFire();
    if (!isBeginFire || !player().isPlayerFireable) return;
    UtilsLog::log("开火1+++");
    player().TryFire();
    UtilsLog::log("开火2+++");
    if (GameController::instance) GameController::instance->IsShowMenu(false);
    UtilsLog::log("开火3+++");
}

void ClickToFire::onPointerUp(const engine::PointerEvent& event) {
    if (!isBeginFire || event.id != currentID) return;
    UtilsLog::log("开火4+++");
    isBeginFire = false;
    player().EndFire();
    UtilsLog::log("开火5+++");
}

// Tests the point first pressed, so sliding the finger away does not stop the fire. Children of
// this area count as the area itself.
bool ClickToFire::isCovered() const {
    engine::ObjectRef touched = engine::topmostAt(pressedAt_);
    if (!touched || engine::isInputLocked(*touched)) return true;
    while (touched && touched.get() != &object()) touched = touched->parent();
    return !touched;
}

/// The finger stays down, but its release no longer means anything here.
void ClickToFire::stopFire() {
    isBeginFire = false;
    currentID = -9999;
    player().EndFire();
}

void ClickToActiveGod::onPointerDown(const engine::PointerEvent&) { player().ActiveGodMode(); }

}  // namespace Nimbrel
