#pragma once

#include "engine/motion/tween.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Game {
class Player;
}

class Stage;

namespace Nimbrel {

/// The cannon's power, which tiles fill and time drains, and the invincible ("god") mode that full power switches on.
/// It also keeps the fire rate and plays the recoil. Times are seconds of play.
class HPlayer : public engine::Component {
public:
    /// A tenth of a second is six frames, even where rounding leaves their sum a hair short of it.
    static constexpr float timeSlack = 1e-4f;

    float FlashTime = 1;  ///< The enemies flash for this long before the mode ends.
    int FlashCount = 3;
    engine::Color NormalColor{1, 0, 0}, GodColor{0, 1, 0};  ///< Of the enemies.

    int Power = 0;
    int PowerMax = 100;
    float ActiveExclamationProp = 0.25f;  ///< The fraction of power at which the HUD warns of the mode's end.
    int PowerAcquiredValue = 10;          ///< For each tile.
    float PowerLoseRate = 0.1f;           ///< Between two drain steps.
    int PowerLoseValue = 5;

    engine::Ref<engine::ParticleSystem> GodGlowEffect;
    float GodLoseRate = 0.1f;
    int GodLoseValue = 4;
    float GodScaleIntensity = 1.2f, GodScaleTime = 0.3f;

    float FireRate = 0.1f;  ///< Between two shots.
    float FireBackDistance = -0.3f, FireForwardTime = 0.1f, FireBackwardTime = 0.2f;
    engine::MaterialRef ballMaterial;

    bool isLosingPower = false;
    bool isGod = false;
    bool isPlayerFireable = true;

    float PowerProp() const { return float(Power) / float(PowerMax); }
    Game::Player& Player() const;
    engine::SpriteRenderer& PlayerSprite() const;
    float activeExclamationProp() const { return ActiveExclamationProp; }
    float fireRate() const { return FireRate; }
    float powerLoseRate() const { return PowerLoseRate; }
    void setPowerAcquiredStep(int value) { PowerAcquiredValue = value; }
    void setPowerLoseStep(int value) { PowerLoseValue = value; }
    void setGodPowerLoseStep(int value) { GodLoseValue = value; }
    /// The expected length of invincible mode, by the tuning as it stands now.
    float godTotalTime() const;

    /// For one destroyed tile. It brings nothing in invincible mode.
    void AddPower();
    /// Only at full power.
    void ActiveGodMode();
    void TestActiveGodMode();
    /// Makes a stage's enemies harmless or dangerous, as the mode now stands. A cleared stage's stay harmless.
    void applyModeTo(const Stage& stage) const;

    void TryFire();
    void EndFire();
    void ChangePlayerSkin(engine::SpriteRef sprite);

    void EnableLosePower();
    void LosePower();
    void DisableLosePower() { isLosingPower = false; }
    static float GetAlpha(float x) { return x * x * x; }

protected:
    void onWake() override;

private:
    void onFrame() override;

    void drain(int amount);
    void OnGodActive();
    void OnGodInactive();
    void flashWarning();
    float flashRate() const { return FlashTime / float(FlashCount) * 0.5f; }

    double losePowerTime = 0, flashTime = 0, beginGodTime = 0;
    bool isBeginFlash = false, isFlashNormalColor = false;
    engine::Tween playerScaleTweener, playerFireSequence;
};

}  // namespace Nimbrel
