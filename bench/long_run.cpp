#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/hands.h"
#include "drive/player.h"
#include "engine/platform/random.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "measured_game.h"
#include "measures.h"
#include "reference.h"

namespace bench {
namespace {

using Game::LevelManager;

constexpr int earlyLevel = 20, lateLevel = 200;
/// Of the frames between the two, enough are drawn for the renderer's caches to meet all that there is to see.
constexpr int framesPerGlimpse = 300;

class LongRun {
public:
    LongRun() {
        game_.openWindow();
        reference_.emplace().draw();
    }

    void playUpTo(int level) {
        drive::setFrameRunner([this] {
            if (++unseenFrames_ % framesPerGlimpse == 0)
                unseenMillis_ -= millisOf([this] { game_.runFrame(); });
            else
                game_.runUnseenFrame();
        });
        unseenMillis_ += millisOf([=] { drive::playLevels(level - 1 - LevelManager::CompletedLevel()); });
    }

    /// Play time over real time. The scripted player's thinking counts against it.
    double speed() const {
        return double(unseenFrames_ - unseenFrames_ / framesPerGlimpse) * support::frameSeconds * 1000 / unseenMillis_;
    }

    /// Levels differ by chance and by their row of the stage table, so both probes play the early level's first stage
    /// from one seed, on top of all that the game has gathered by then.
    Json probe() {
        const int completed = LevelManager::CompletedLevel();
        restartAfter(earlyLevel - 1);
        Json stats = drive::gameStats(game_.application());

        std::vector<double> costs;
        drive::setFrameRunner([&] {
            const double own = millisOf([this] { game_.runFrame(); });
            costs.push_back(own / millisOf([this] { reference_->draw(); }));
        });
        drive::playUntil("SuccessfulPanel");
        stats["frame_cost"] = median(costs);
        stats["rss_mb"] = drive::gameStats(game_.application())["rss_mb"];

        restartAfter(completed);
        return stats;
    }

private:
    void restartAfter(int completedLevel) {
        drive::setFrameRunner([this] { game_.runUnseenFrame(); });
        LevelManager::setCompletedLevel(completedLevel);
        engine::chance() = engine::Generator(completedLevel);
        Nimbrel::HGameController::instance().RestartGame();
        drive::wait(5);
    }

    MeasuredGame game_;
    std::optional<ReferenceFrame> reference_;
    long unseenFrames_ = 0;
    double unseenMillis_ = 0;
};

}  // namespace

void measureLongRun(Report& report) {
    const Json results = inOwnProcess([] {
        LongRun run;
        Json results;
        run.playUpTo(earlyLevel);
        results["early"] = run.probe();
        run.playUpTo(lateLevel);
        results["late"] = run.probe();
        results["speed"] = run.speed();
        return results;
    });

    report.atLeast(100, "unseen play / real time", results["speed"]);
    const std::pair<const char*, const char*> fields[] = {{"objects", "live objects"},
                                                          {"subscriptions", "subscriptions"},
                                                          {"kept_messages", "kept messages"},
                                                          {"rss_mb", "memory"},
                                                          {"frame_cost", "cost of a frame"}};
    for (const auto& [field, name] : fields) {
        const double early = results["early"][field], late = results["late"][field];
        report.atMost(1.05, fmt::format("level {} / level {}: {}", lateLevel, earlyLevel, name),
                      late == early ? 1 : late / early, fmt::format("{:.4g} / {:.4g}", late, early));
    }
}

}  // namespace bench
