#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "drive/player.h"
#include "engine/frame.h"
#include "engine/scene/collider.h"
#include "scenes/tower/pieces.h"
#include "support/tower.h"

namespace {

using drive::Style;
namespace tower = scenes::tower;

class Fairness : public support::Tower {
protected:
    struct Tally {
        int wins = 0, invincibleLevels = 0;
    };

    static Tally play(int levelNumber, Style style, int seeds) {
        Tally tally;
        for (int seed = 1; seed <= seeds; ++seed) {
            loadLevel(levelNumber, seed);
            const int before = support::timesLogged("进入无敌");
            tally.wins += drive::playLevel(style);
            tally.invincibleLevels += support::timesLogged("进入无敌") > before;
        }
        std::cout << fmt::format("Level {}, {}: {} of {} won, {} with invincible mode\n", levelNumber,
                                 style == Style::Careful ? "careful" : "blind", tally.wins, seeds,
                                 tally.invincibleLevels);
        return tally;
    }

    /// What a new player does on reading "Hold to fire": holds from the moment the tower rises, for two seconds, and
    /// lets go. The level survives unless a ball, even one still in flight after letting go, meets an enemy.
    static int survivedHolds(int levelNumber, int seeds) {
        int survived = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            loadLevel(levelNumber, seed);
            drive::press();
            support::runSeconds(2);
            drive::release();
            support::runSeconds(1.5);
            survived += level().CurrentState != Game::LevelManager::State::GameOver;
        }
        std::cout << fmt::format("Level {}, a blind hold of 2 s: {} of {} survived\n", levelNumber, survived, seeds);
        return survived;
    }

    static int seeds() {
        const char* asked = std::getenv("COMETPOP_SEEDS");
        return asked ? std::stoi(asked) : 2;
    }
};

// After changing the enemies or the stage table, run this with COMETPOP_SEEDS=20.
TEST_F(Fairness, CareWinsAndEarnsInvincibleModeWhereBlindFireLoses) {
    const int seeds = Fairness::seeds();
    for (const int levelNumber : {1, 15}) {
        const Tally careful = play(levelNumber, Style::Careful, seeds);
        EXPECT_GE(careful.wins, seeds - seeds / 20);
        EXPECT_GT(careful.invincibleLevels, seeds / 2);
    }
    EXPECT_EQ(play(15, Style::Blind, seeds).wins, 0);
}

// The first levels teach: a player who only holds the finger down, as told, sees the first tower fall a good way
// before an enemy comes by, and the danger grows from there.
TEST_F(Fairness, TheFirstLevelsAreARamp) {
    const int seeds = Fairness::seeds();
    EXPECT_GE(survivedHolds(1, seeds) * 2, seeds);
    for (const int levelNumber : {2, 3}) {
        survivedHolds(levelNumber, seeds);
        EXPECT_GE(play(levelNumber, Style::Careful, seeds).wins, seeds - seeds / 20);
    }
    EXPECT_LT(survivedHolds(15, seeds) * 2, seeds);
}

/// Whether the enemies stand in the way of a cannon that aims at the origin.
bool isWayBlocked() {
    const engine::Vec3 cannon{0, 0, -tower::shootingDistance};
    return std::ranges::any_of(engine::findComponents<engine::MeshCollider>(), [&](const auto* enemy) {
        return enemy->sweep(cannon, engine::Vec3{0}, tower::ballRadius).has_value();
    });
}

struct Traffic {
    double firstThreat = -1;  ///< Seconds from their showing.
    double longestWait = 0;   ///< From one gap that a person can use to the next.
    double longestGap = 0, openShare = 0;
};

Traffic watch(double seconds) {
    // Time to react, for a short burst, and to let go.
    constexpr double usableGap = 0.8, glance = 0.1;
    Traffic traffic;
    double gap = 0, lastUsable = 0;
    for (double now = glance; now < seconds; now += glance) {
        engine::runFrame(glance);
        gap = isWayBlocked() ? 0 : gap + glance;
        if (gap == 0 && traffic.firstThreat < 0) traffic.firstThreat = now;
        if (gap > 0) traffic.openShare += glance / seconds;
        if (gap > usableGap - glance / 2) lastUsable = now;
        traffic.longestWait = std::max(traffic.longestWait, now - lastUsable - usableGap);
        traffic.longestGap = std::max(traffic.longestGap, gap);
    }
    return traffic;
}

TEST(EnemyGroups, EachIsADangerThatAPersonSeesComingAndCanFireBetween) {
    for (int count = 1; const auto& [templates] : tower::enemyGroups()) {
        EXPECT_GE(templates.size(), 4u);
        for (int index = 0; const auto& recipe : templates) {
            SCOPED_TRACE(fmt::format("{} enemies, group {}", count, index++));
            const engine::ObjectRef object = engine::instantiate(recipe);
            auto& group = object->get<EnemyGroup>();
            EXPECT_EQ(std::ssize(group.EnemyContents()), count);
            EXPECT_LT(watch(3).firstThreat, 0) << "out of the way until shown";

            group.Show();
            const Traffic traffic = watch(60);
            EXPECT_GE(traffic.firstThreat, 1);
            EXPECT_LE(traffic.longestWait, 4);
            EXPECT_GE(traffic.openShare, 0.5);
            EXPECT_GE(traffic.longestGap, 2.2) << "long enough to fill the power bar";

            while (!isWayBlocked()) support::runFrames(1);
            group.Hide();
            support::runFrames(3);
            EXPECT_LT(watch(3).firstThreat, 0) << "out of the way once hidden";
            object->destroy();
        }
        ++count;
    }
}

}  // namespace
