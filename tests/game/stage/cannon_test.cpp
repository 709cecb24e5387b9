/*
 * Checks when the cannon fires, when it holds its fire, and what becomes of its balls. The fixture
 * counts shots where balls are made, so the count holds after the balls have gone. Tests press or
 * release a simulated finger and then advance the game by frames or seconds, which makes the shot
 * counts exact.
 */
#include "game/stage/cannon.h"

#include "core/global.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "game/stage/ball.h"
#include "shell/head_bar.h"
#include "support/tower.h"

namespace {

using Game::Ball;
using support::runFrames;
using support::runSeconds;

class Cannon : public support::Tower {
protected:
    Cannon() {
        // The old factory is copied into the lambda before the member is overwritten, so the call
        // inside reaches the old one and not itself.
        cannon()._ballPrefab = [this, ball = cannon()._ballPrefab] {
            ++shots;
            return ball();
        };
    }

    static size_t ballCount() { return engine::findComponents<Ball>().size(); }

    int shots = 0;
};

TEST_F(Cannon, FiresAtOnceAndThenTenTimesASecondWhileTheFirstFingerIsHeld) {
    // With the enemies hidden, no ball can meet one and end the level during the long fire.
    stage().enemyGroup().Hide();
    drive::press();
    EXPECT_EQ(shots, 1);
    runFrames(60);
    // One shot comes with the press and ten more follow in 60 frames, one every six.
    EXPECT_EQ(shots, 11);

    drive::tapAt(drive::playArea);
    runFrames(10);
    EXPECT_EQ(shots, 13) << "a second finger neither fires nor stops the fire";

    drive::release();
    drive::press();
    EXPECT_EQ(shots, 14) << "a new press does not wait";

    facade().SetPlayerFireable(false);
    runSeconds(1);
    EXPECT_EQ(shots, 14);
    // Each of the 14 shots has broken exactly one tile, and no ball is left in flight.
    EXPECT_EQ(stage().currentTileCount(), stage().allStageNum - 14);
    EXPECT_EQ(ballCount(), 0u);

    facade().SetPlayerFireable(true);
    runFrames(1);
    EXPECT_EQ(shots, 15);
}

TEST_F(Cannon, APanelOverPlayStopsAHeldFingerUntilANewPressOnThePlayArea) {
    stage().enemyGroup().Hide();
    drive::press();
    runFrames(30);
    const int before = shots;

    Global::HeadCtr->OpenSettingPanel();
    runSeconds(1);
    EXPECT_EQ(shots, before) << "the finger that was held fires no more";
    drive::tap("SettingPanel/main/CloseView");
    drive::gone("SettingPanel");
    runSeconds(1);
    EXPECT_EQ(shots, before) << "nor once the panel has gone, while it is still held";

    drive::release();
    drive::press();
    runFrames(1);
    EXPECT_EQ(shots, before + 1);
}

TEST_F(Cannon, HoldsItsFireWhileItTravelsAndArrivesFacingTheNextTower) {
    breakDownTo(0);
    // Balls needed for the clearing are done with once the cannon travels, so the press below
    // falls in the middle of the way.
    drive::playUntil([] { return cannon().IsMoving; }, 30);
    runSeconds(0.5);
    drive::press();
    shots = 0;
    ASSERT_TRUE(support::runUntil([] { return !cannon().IsMoving; }));
    EXPECT_EQ(shots, 0);

    const engine::Object& object = cannon().object();
    EXPECT_EQ(stage().StageNo(), 2);
    // The point at shooting distance straight ahead must lie on the tower, which checks place and
    // direction together.
    EXPECT_LT(
        glm::distance(object.position() + object.forward() * level()._shootingDistance, stage().object().position()),
        0.01f);
    runSeconds(0.6);
    EXPECT_LT(stage().currentTileCount(), stage().allStageNum) << "the finger was held all along";
}

TEST_F(Cannon, ABallThatMeetsAnEnemyBouncesBackAloneAndLosesTheLevel) {
    // Unbroken fire meets an enemy soon from the middle levels on.
    loadLevel(15);
    awaitStage();
    // Losing is the precondition for all that follows, so a win stops the test here.
    ASSERT_FALSE(drive::playLevel(drive::Style::Blind));
    EXPECT_FALSE(cannon().Active);
    ASSERT_EQ(ballCount(), 1u);
    const engine::Vec3 velocity = engine::findComponent<Ball>()->Velocity;
    EXPECT_NEAR(glm::length(velocity), 15, 1e-3);
    // The ball may stray up to 20 degrees from straight back, and the rest is room for rounding.
    EXPECT_LE(engine::angleBetween(velocity, -cannon().object().forward()), 20.01f);

    const int tiles = stage().currentTileCount();
    runSeconds(Ball::lifeSeconds);
    EXPECT_EQ(ballCount(), 0u) << "it expires";
    EXPECT_EQ(stage().currentTileCount(), tiles);
}

TEST_F(Cannon, ABallThatMissesExpires) {
    // Facing away from the tower, the ball has nothing to hit and only its lifetime can remove it.
    cannon().object().rotate(engine::upAxis, 180);
    cannon().Fire();
    runSeconds(1);
    EXPECT_EQ(ballCount(), 1u);
    runSeconds(Ball::lifeSeconds);
    EXPECT_EQ(ballCount(), 0u);
}

}  // namespace
