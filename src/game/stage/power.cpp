/*
 * Keeps the power counter: tiles add to it, timed steps in `onFrame` take from it, and reaching
 * `PowerMax` switches on invincible mode until the counter is back at 0. Both kinds of timed loss
 * go through `drain`, the one place where the mode ends. A change of mode recolours the enemies of
 * the stage in play and switches their collisions. Shooting itself is passed on to `Game::Player`.
 */
#include "game/stage/power.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/render/particles.h"
#include "game/level/game_facade.h"
#include "game/level/stage_rules.h"
#include "game/stage/cannon.h"
#include "game/stage/enemy_group.h"
#include "game/stage/stage.h"

namespace Nimbrel {
namespace {

using engine::clock::playTime;

bool hasPassed(float seconds, double since) { return playTime() - since >= seconds - HPlayer::timeSlack; }

Stage& stageInPlay() { return *HGameController::instance().currentStage; }

}  // namespace

Game::Player& HPlayer::Player() const { return *engine::findComponent<Game::Player>(); }

engine::SpriteRenderer& HPlayer::PlayerSprite() const {
    return *Player().object().componentInChildren<engine::SpriteRenderer>();
}

// With the defaults, 100 / 4 = 25 steps of 0.1 s make 2.5 s. The division is in whole steps, and a
// loss of 0 gives 0 instead of dividing by it.
float HPlayer::godTotalTime() const { return GodLoseValue == 0 ? 0 : GodLoseRate * float(PowerMax / GodLoseValue); }

void HPlayer::onWake() {
    engine::Object& sprite = PlayerSprite().object();
    playerScaleTweener = engine::Tween(sprite).scaleTo(sprite.localScale() * GodScaleIntensity, GodScaleTime);
    const engine::Vec3 rest = sprite.localPosition();
    playerFireSequence = engine::Tween(sprite)
                             .moveTo(rest + engine::forwardAxis * FireBackDistance, FireForwardTime)
                             .moveTo(rest, FireBackwardTime);
}

void HPlayer::TryFire() {
    // The recoil plays only when the cannon accepts the shot, since requests come more often than
    // shots.
    if (Player().TryFire()) playerFireSequence.restart();
}

void HPlayer::EndFire() { Player().EndFire(); }

void HPlayer::ChangePlayerSkin(engine::SpriteRef sprite) { PlayerSprite().sprite = std::move(sprite); }

void HPlayer::AddPower() {
    if (isGod) return;
    Power = std::min(PowerMax, Power + PowerAcquiredValue);
    ActiveGodMode();
    EnableLosePower();
}

void HPlayer::ActiveGodMode() {
    if (isGod || Power < PowerMax) return;
    playerScaleTweener.playForward();
    // Must be set before `OnGodActive`, because `applyModeTo` reads it to choose colour and
    // collisions.
    isGod = true;
    Power = PowerMax;
    OnGodActive();
    EnableLosePower();
}

void HPlayer::TestActiveGodMode() {
    // `ActiveGodMode` refuses anything below full power. If the mode is already on, this just
    // refills it.
    Power = PowerMax;
    ActiveGodMode();
}

void HPlayer::OnGodActive() {
    isBeginFlash = false;
    isFlashNormalColor = true;
    beginGodTime = playTime();
    GodGlowEffect->play();
    HGameManager::instance().OnPlayerGodActiveCallback();
    applyModeTo(stageInPlay());
}

void HPlayer::OnGodInactive() {
    isBeginFlash = false;
    GodGlowEffect->stop();
    HGameManager::instance().OnPlayerGodInactiveCallback();
    applyModeTo(stageInPlay());
}

void HPlayer::applyModeTo(const Stage& stage) const {
    // The end of invincible mode may come while a cleared stage's enemies are still leaving.
    EnemyGroup& enemies = stage.enemyGroup();
    enemies.SetEnemyCollisible(!isGod && stage.CurrentState != Stage::State::Finish);
    enemies.SetEnemyColor(isGod ? GodColor : NormalColor);
}

void HPlayer::EnableLosePower() {
    // A drain under way keeps its timer, so a stream of tiles cannot put off the next step.
    if (isLosingPower) return;
    isLosingPower = true;
    losePowerTime = playTime();
}

void HPlayer::LosePower() { drain(PowerLoseValue); }

void HPlayer::drain(int amount) {
    // Counted from now, not from when the step was due, so a long frame costs one step and not
    // several.
    losePowerTime = playTime();
    Power = std::max(0, Power - amount);
    if (Power > 0) return;

    DisableLosePower();
    if (!isGod) return;
    isGod = false;
    playerScaleTweener.playBackward();
    OnGodInactive();
}

void HPlayer::onFrame() {
    if (isGod) {
        if (hasPassed(GodLoseRate, losePowerTime)) drain(GodLoseValue);
        // Asked again because the drain may just have ended the mode, and a flash now could paint
        // the enemies in the wrong colour.
        if (isGod) flashWarning();
    } else if (isLosingPower && hasPassed(PowerLoseRate, losePowerTime)) {
        LosePower();
    }
}

void HPlayer::flashWarning() {
    if (!isBeginFlash) {
        // With the defaults the flashing begins 2.5 - 1 = 1.5 s into the mode. The colour then
        // changes every 1 / 3 * 0.5 = 0.17 s, about six times in the last second.
        // `isFlashNormalColor` names the colour to paint next.
        if (!hasPassed(godTotalTime() - FlashTime, beginGodTime)) return;
        isBeginFlash = isFlashNormalColor = true;
        flashTime = playTime();
    }
    if (!hasPassed(flashRate(), flashTime)) return;
    stageInPlay().enemyGroup().SetEnemyColor(isFlashNormalColor ? NormalColor : GodColor);
    flashTime = playTime();
    isFlashNormalColor = !isFlashNormalColor;
}

}  // namespace Nimbrel
