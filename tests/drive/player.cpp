/*
 * Plays the game as a player would, frame by frame, until a condition holds. While a level is
 * under way and nothing covers the play area, playUntil asks wantsToFire whether to hold or
 * release fire. Otherwise it lets go, and takeAWayOn taps through the panel that is up. A Lookout
 * remembers the enemies from one frame to the next, so a single one serves a whole call of
 * playUntil.
 */
#include "drive/player.h"

#include <map>

#include <fmt/format.h>

#include "drive/hands.h"
#include "drive/sight.h"
#include "engine/platform/clock.h"
#include "engine/scene/collider.h"
#include "engine/ui/canvas.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/stage/cannon.h"
#include "game/stage/enemy_group.h"
#include "game/stage/power.h"
#include "game/stage/stage.h"
#include "game/stage/touch_areas.h"

namespace drive {
namespace {

using engine::Vec3;
using Game::LevelManager;

/// The plain way on from each panel: the taps to make once the first can be reached.
const std::vector<std::vector<std::string_view>> waysOn = {
    {"SuccessfulPanel/main/btnNoShow"},
    {"SuccessfulPanel/main/btnNo"},
    {"SuccessfulPanel/main/btnGet"},
    {"OpenResultPanel/main/btnClaim"},
    {"BounsPanel/main/ContinueButton"},
    {"GameFailPanel/main/Restart"},
    {"onBtnPage1No"},
    {"scrollContent/101", "m_BtnConfirm"},
    {"btnSubmitLaterClick"},
    {"page1/OpenTaskList"},
    {"CashListPanel/main/backBtnClick"},
    {"page2/CloseLastView"},
};

bool canReach(std::string_view name) {
    const engine::ObjectRef target = findVisible(name);
    // Being visible is not enough: the object must also be the topmost at its centre, or a panel
    // above it would take the tap.
    return target && engine::topmostAt(engine::screenRect(*target).centre()) == target;
}

void takeAWayOn() {
    // Rows are tried in order and at most one is taken per call, because its taps change what is
    // on screen.
    for (const auto& taps : waysOn) {
        if (!canReach(taps.front())) continue;
        // A panel that is still popping up moves under the finger.
        wait(0.25);
        for (const std::string_view name : taps) {
            // Tested again before each tap, since the object may have gone during the wait or
            // after the tap before it.
            if (canReach(name)) tap(name);
        }
        return;
    }
    // Some frame has to pass, or playUntil would keep looking at the same unchanged screen.
    step();
}

bool isPlayAreaFree() {
    const engine::ObjectRef touched = engine::topmostAt(playArea);
    return touched && touched->component<Nimbrel::ClickToFire>();
}

/// Learns how fast each enemy circles by comparing one look with the last, and judges a shot by that.
class Lookout {
public:
    /// Whether a ball fired now would pass within `reach` of an enemy.
    bool expectsHit(float reach) {
        const auto stage = Nimbrel::HGameController::instance().currentStage;
        if (!stage) return false;
        const Vec3 centre = stage->object().position();
        const double now = engine::clock::playTime(), elapsed = now - std::exchange(lastLook_, now);

        bool isHit = false;
        std::map<const engine::MeshCollider*, float> bearings;
        for (const engine::MeshCollider* enemy : engine::findComponents<engine::MeshCollider>()) {
            if (enemy->object().tag != EnemyContent::tag) continue;
            const Vec3 offset = enemy->object().position() - centre;
            // The angle around the vertical axis, counted from +z: an enemy straight along +x is
            // at 90 degrees.
            const float bearing = bearings[enemy] = glm::degrees(std::atan2(offset.x, offset.z));
            const auto last = bearings_.find(enemy);
            // One that was not there a moment ago could be going anywhere.
            if (last == bearings_.end() || elapsed > 0.1) {
                isHit = true;
            } else if (!isHit) {
                // remainder takes the short way round: from 179 to -179 degrees is 2 and not -358,
                // which over 0.02 s makes 100 degrees a second. The loop goes on after a hit is
                // found, because the bearings of the other enemies are needed at the next look.
                isHit = crosses(*enemy, float(std::remainder(bearing - last->second, 360) / elapsed), centre, reach);
            }
        }
        bearings_ = std::move(bearings);
        return isHit;
    }

private:
    /// Turning the ball's path back by as much as the enemy will have turned lets the enemy stand still.
    static bool crosses(const engine::MeshCollider& enemy, float degreesPerSecond, Vec3 centre, float reach) {
        const engine::Object& cannon = LevelManager::Instance->Player().object();
        const auto ballAt = [&](float time) {
            const Vec3 ball = cannon.position() + cannon.forward() * (Game::Player::ballSpeed * time);
            // For an enemy at 90 degrees a second, a ball 0.5 s into its flight is turned back by
            // 45 degrees, plus what the enemy turns in one more frame.
            return centre + engine::angleAxis(-degreesPerSecond * (time + support::frameSeconds), engine::upAxis) *
                                (ball - centre);
        };
        const float flight = glm::distance(cannon.position(), centre) / Game::Player::ballSpeed;
        // Covers the path from 50 to 85 percent of the way to the centre. The turned path is
        // curved, so two straight pieces follow it more closely than one: with a flight of 0.5 s
        // they run from 0.25 to 0.34 s and on to 0.425 s.
        return enemy.sweep(ballAt(flight / 2), ballAt(flight * 0.68f), reach) ||
               enemy.sweep(ballAt(flight * 0.68f), ballAt(flight * 0.85f), reach);
    }

    // Degrees per enemy at the last look. The pointers serve only as keys here, as an enemy may be
    // gone by the next look.
    std::map<const engine::MeshCollider*, float> bearings_;
    double lastLook_ = 0;
};

bool wantsToFire(Style style, Lookout& lookout) {
    const Nimbrel::HPlayer& power = Nimbrel::HGameController::instance().player();
    switch (style) {
        // The lookout is asked first in both styles, so it keeps learning even when isGod settles
        // the answer. Careful shuns near misses too, but fires regardless while isGod holds with
        // PowerProp above 0.25; Reckless waits for a shot that is almost sure to hit.
        case Style::Careful: return !lookout.expectsHit(0.34f) || (power.isGod && power.PowerProp() > 0.25f);
        case Style::Reckless: return lookout.expectsHit(0.02f) && !power.isGod;
        case Style::Blind: break;
    }
    return true;
}

bool isLevelIn(LevelManager::State state) {
    return LevelManager::Instance && LevelManager::Instance->CurrentState == state;
}

bool isLevelUnderWay() { return isLevelIn(LevelManager::State::Playing); }
bool isLevelOver() { return isLevelIn(LevelManager::State::GameOver); }

}  // namespace

void playUntil(const std::function<bool()>& isDone, double seconds, Style style) {
    Lookout lookout;
    const double deadline = engine::clock::playTime() + seconds;
    while (!isDone()) {
        if (engine::clock::playTime() > deadline)
            throw std::runtime_error(fmt::format("the player gave up after {} s", seconds));
        if (isLevelUnderWay() && isPlayAreaFree()) {
            const auto frame = engine::clock::frameCount();
            wantsToFire(style, lookout) ? press() : release();
            // Holding or staying released runs no frame by itself. Without this step the loop
            // would stand still, and the next look would divide by an elapsed time of 0.
            if (engine::clock::frameCount() == frame) step();
        } else {
            release();
            // Asked again because release may have run a frame, and a tap now could leave the very
            // screen that was waited for.
            if (!isDone()) takeAWayOn();
        }
    }
    release();
}

void playUntil(std::string_view name, double seconds) {
    playUntil([name] { return isVisible(name); }, seconds);
}

bool playLevel(Style style) {
    const int completed = LevelManager::CompletedLevel();
    playUntil(isLevelOver, 300, style);
    // GameOver is reached by winning and by losing; only a win raises the completed level.
    return LevelManager::CompletedLevel() > completed;
}

void playToLose() {
    if (playLevel(Style::Reckless)) throw std::runtime_error("the level was won before a ball met an enemy");
}

void playLevels(int count) {
    // With 3 levels completed and a count of 2 this is 6: levels 4 and 5 must be won and level 6
    // be under way.
    const int next = LevelManager::CompletedLevel() + count + 1;
    const auto hasBegun = [next] {
        const auto level = LevelManager::Instance;
        return level && level->Level >= next && level->CurrentState == LevelManager::State::Playing;
    };
    // A count of 0 still gets 300 seconds, as the next level may have yet to begin.
    playUntil(hasBegun, 300.0 * std::max(count, 1));
}

}  // namespace drive
