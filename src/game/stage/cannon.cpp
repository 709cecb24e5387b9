/*
 * Fires balls on a countdown and drives the cannon between points. TryFire paces Fire, each ball
 * reports an enemy hit back through HitFailed, and BallOnHitFailed then stops firing, clears the
 * other balls and raises Died. Firing is refused while Move runs, since canFire tests IsMoving.
 */
#include "game/stage/cannon.h"

#include "core/game_config.h"
#include "core/scene/simple_coroutine.h"
#include "engine/platform/clock.h"
#include "game/level/stage_rules.h"
#include "game/stage/ball.h"
#include "game/stage/level_sound.h"
#include "game/stage/power.h"

namespace Game {
namespace {

constexpr float turnsPerSecond = 3, travelSpeed = 3;

}  // namespace

void Player::setForwardSpeed(int) { _forwardSpeed = GameConfig::ball_speedValue(); }

bool Player::TryFire() {
    if (!canFire()) return false;
    _timeLeftToShoot -= engine::clock::frameTime();
    if (_timeLeftToShoot > Nimbrel::HPlayer::timeSlack) return false;
    _timeLeftToShoot = Nimbrel::HGameController::instance().player().fireRate();
    Fire();
    return true;
}

void Player::Fire() {
    if (!canFire()) return;
    Ball& ball = engine::instantiate(_ballPrefab, object().position(), engine::noRotation)->get<Ball>();
    ball.HitFailed.add(this, &Player::BallOnHitFailed);
    ball.Velocity = object().forward() * ballSpeed;
}

void Player::BallOnHitFailed(Ball& ball) {
    // Set before Died is raised, so listeners already find the cannon inactive.
    Active = false;
    for (Ball* other : engine::findComponents<Ball>()) {
        // The ball that hit is spared so that it can finish its bounce.
        if (other != &ball) other->remove();
    }
    Died();
}

// The points are taken by value, since the routine outlives the call and reads them after each
// wait.
engine::Routine Player::Move(std::vector<engine::Vec3> points) {
    IsMoving = true;
    for (const engine::Vec3 point : points) {
        const engine::Vec3 start = object().position();
        if (engine::angleBetween(object().forward(), point - start) > 1) {
            const engine::Quat from = object().rotation(), to = engine::lookRotation(point - start);
            const auto face = [this, from, to](float n) { object().setRotation(engine::lerp(from, to, n)); };
            auto turn = SimpleCoroutine::MoveTowardsEnumerator(0, 1, face, {}, turnsPerSecond);
            co_await turn;
        }
        const auto place = [this, start, point](float n) { object().setPosition(engine::lerp(start, point, n)); };
        // The rate is divided by the length of the leg to keep the speed at 3: for 6 units it is
        // 0.5, which takes two seconds.
        auto drive = SimpleCoroutine::MoveTowardsEnumerator(0, 1, place, {}, travelSpeed / glm::distance(start, point));
        co_await drive;
    }
    IsMoving = false;
}

void Player::PlayClipIfCan(const engine::AudioClipRef& clip, float volume, float pitch) {
    playLevelSound(clip, volume, pitch);
}

}  // namespace Game
