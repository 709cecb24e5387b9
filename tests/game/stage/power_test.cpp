/*
 * Checks how broken tiles fill the power, how time drains it, and how a full bar makes the enemies
 * harmless for a while. Tests break tiles through the tower helpers, let frames pass, and read the
 * state from the player and from one enemy part. Colour and collider of that part are read
 * separately, because a cleared stage's enemies can look dangerous without being so.
 */
#include "game/stage/power.h"

#include "data/other_data.h"
#include "engine/render/visual.h"
#include "engine/scene/collider.h"
#include "support/tower.h"

namespace {

using support::runFrames;
using support::runSeconds;

class Power : public support::Tower {
protected:
    // The first part of the first enemy stands for all of them, so the stage needs at least one
    // enemy.
    static engine::MeshRenderer& enemyPart() { return *stage().enemyGroup().EnemyContents()[0]->EnemyPartRenderers[0]; }
    static bool looksDangerous() { return enemyPart().material.color == power().NormalColor; }
    static bool isDangerous() { return enemyPart().object().get<engine::MeshCollider>().isRunning(); }
    // The helper takes the number of tiles to leave, not the number to break.
    static void breakTiles(int count) { breakDownTo(stage().currentTileCount() - count); }

    /// Frames from now, until the end of invincible mode.
    struct Course {
        // Frame numbers at which the enemy turns red, one for each flash however long it lasts.
        std::vector<int> redFlashes;
        int end = 0;
    };
    static Course watchInvincibleMode() {
        Course course;
        // The limit of 1000 frames ends the loop should the mode never end.
        for (bool wasRed = false; power().isGod && course.end < 1000; ++course.end) {
            EXPECT_FALSE(isDangerous());
            // The exchange stores the present look and returns the one before, so the condition
            // holds only on the frame where the look changes to red.
            if (!std::exchange(wasRed, looksDangerous()) && wasRed) course.redFlashes.push_back(course.end);
            runFrames(1);
        }
        return course;
    }
};

TEST_F(Power, TilesFillItAndTimeDrainsIt) {
    // Six tiles bring 10 each. One second drains 50 and leaves 10, and the next one stops at 0 and
    // does not go below.
    breakTiles(6);
    EXPECT_EQ(power().Power, 60);
    runSeconds(1);
    EXPECT_EQ(power().Power, 10);
    runSeconds(1);
    EXPECT_EQ(power().Power, 0);
    EXPECT_FALSE(power().isLosingPower);
}

TEST_F(Power, TheTileThatFillsItBringsTwoAndAHalfInvincibleSecondsWithThreeWarnings) {
    breakTiles(9);
    EXPECT_FALSE(power().isGod);
    breakTiles(1);
    ASSERT_TRUE(power().isGod);
    EXPECT_FALSE(looksDangerous());

    runSeconds(1);
    breakTiles(5);
    // The full 100 has lost 40 in one second, and the five tiles have added nothing.
    EXPECT_EQ(power().Power, 60) << "tiles bring nothing now";
    EXPECT_FLOAT_EQ(power().PlayerSprite().object().localScale().x, 1.2f);

    const Course course = watchInvincibleMode();
    EXPECT_EQ(course.redFlashes, (std::vector{40, 60, 80}));
    // 60 frames passed before the watch began, so the mode lasts 150 frames, or two and a half
    // seconds.
    EXPECT_EQ(course.end, 90);
    EXPECT_TRUE(looksDangerous());
    EXPECT_TRUE(isDangerous());
    EXPECT_EQ(support::timesLogged("退出无敌+"), 1);
    runSeconds(0.4);
    EXPECT_FLOAT_EQ(power().PlayerSprite().object().localScale().x, 1);
}

TEST_F(Power, TheWarningFollowsTheOnlineTuning) {
    tune("acquired_number", 50);
    tune("god_lose_number", 2.9);
    // The tuned values are expected to count from the next load on.
    loadLevel(1);
    awaitStage();
    breakTiles(2);

    const Course course = watchInvincibleMode();
    EXPECT_EQ(course.end, 300);
    // The mode lasts twice as long as before, but the flashes keep their distance of 50, 30 and 10
    // frames from its end.
    EXPECT_EQ(course.redFlashes, (std::vector{250, 270, 290}));
}

TEST_F(Power, InvincibleModeThatOutlastsTheTravelHoldsAtTheNextStage) {
    // Without a drain the mode cannot run out on the way to the next stage.
    power().GodLoseValue = 0;
    breakDownTo(0);
    goOnToNextStage();
    EXPECT_FALSE(looksDangerous());

    drive::press();
    ASSERT_TRUE(support::runUntil([] { return level().CurrentState != Game::LevelManager::State::Playing; }));
    // The finger was held throughout, so only harmless enemies let the level end as a win.
    EXPECT_EQ(level().CompletedLevel(), 1);
}

TEST_F(Power, AClearedStagesEnemiesStayHarmlessWhenInvincibleModeEndsAsTheyLeave) {
    breakTiles(10);
    ASSERT_TRUE(power().isGod);
    // Clearing the stage with two drain steps or fewer left makes the mode end while that stage is
    // still leaving.
    ASSERT_TRUE(support::runUntil([] { return power().Power <= 2 * power().GodLoseValue; }));
    Stage& cleared = stage();
    breakDownTo(0);
    ASSERT_TRUE(support::runUntil([] { return !power().isGod; }));
    // The helpers look at the current stage, so it must still be the cleared one for the two
    // checks below to mean anything.
    EXPECT_EQ(&stage(), &cleared);
    EXPECT_TRUE(looksDangerous());
    EXPECT_FALSE(isDangerous());
}

TEST_F(Power, TheSpaceKeyNeedsDeveloperRights) {
    // The refused case comes first, as a mode started by the other would still be on in the next
    // round.
    for (const bool isDeveloper : {false, true}) {
        OtherData::gm_user = isDeveloper;
        drive::key("space");
        EXPECT_EQ(power().isGod, isDeveloper);
    }
}

}  // namespace
