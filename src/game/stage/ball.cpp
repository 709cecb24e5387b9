/*
 * Carries a fired ball from waking to removal. Each fixed step moves it by Velocity and adds to
 * its age, while trigger contacts go through CheckCastSuccess, which goes by the other object's
 * tag: a stage is told to break and the ball ends, an enemy makes it bounce and raises HitFailed.
 */
#include "game/stage/ball.h"

#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/visual.h"
#include "engine/scene/collider.h"
#include "game/level/stage_rules.h"
#include "game/stage/enemy_group.h"
#include "game/stage/level_sound.h"
#include "game/stage/power.h"
#include "game/stage/stage.h"
#include "native/andrio.h"
#include "shell/sound.h"

namespace Game {

using engine::MeshRenderer;

void Ball::onWake() {
    const Nimbrel::HPlayer& player = Nimbrel::HGameController::instance().player();
    if (player.ballMaterial) object().componentInChildren<MeshRenderer>()->material = *player.ballMaterial;
    Andrio::setVibrator(10, 1);

    // Copied at waking, so a ball keeps the mode in which it was fired.
    isPlayerGod = player.isGod;
    SoundContrl::playEffect(isPlayerGod ? "fire_wudi" : "fire_normol", 1);
    if (isPlayerGod) engine::instantiate(BallEffect, object().position(), engine::noRotation, object());
}

void Ball::setColor(engine::Color color) {
    _color = color;
    for (const auto& mesh : object().componentsInChildren<MeshRenderer>()) mesh->material.color = color;
}

void Ball::onFixedStep() {
    const float step = engine::clock::frameTime();
    object().setPosition(object().position() + Velocity * step);
    age_ += step;
    if (age_ >= lifeSeconds) remove();
}

void Ball::onTrigger(engine::Collider& other) { CheckCastSuccess(other.object()); }

void Ball::CheckCastSuccess(engine::Object& other) {
    if (other.tag == Stage::tag) {
        other.get<Stage>().Break();
        HitSuccess();
    } else if (other.tag == EnemyContent::tag) {
        HitFail();
    }
}

// The ball lives on until its age runs out, so the bounce can be seen. Its colliders go off before
// HitFailed is raised, so it can touch nothing more, and the listener Player::BallOnHitFailed
// removes the other balls.
void Ball::HitFail() {
    Velocity = engine::angleAxis(float(engine::chance().below(-20, 20)), engine::upAxis) * -Velocity;
    PlayClipIfCan(_failClip, 0.5f);
    switchCollidersOff();
    HitFailed(*this);
}

void Ball::remove() {
    switchCollidersOff();
    object().destroy();
}

void Ball::switchCollidersOff() {
    for (const auto& collider : object().componentsInChildren<engine::Collider>()) collider->setEnabled(false);
}

void Ball::PlayClipIfCan(const engine::AudioClipRef& clip, float volume) { playLevelSound(clip, volume); }

}  // namespace Game
