#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <new>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/player.h"
#include "drive/scratch_folder.h"
#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "stress/mishaps/mishaps.h"
#include "support/whole_game.h"

namespace mishaps {
namespace {

/// What the game held at the end of its last whole frame, by when every change has been saved. It lies in memory that
/// outlives a run. Plain play spends nothing, so a value that is lower after a restart is an older one.
struct Progress {
    int level = 0, coins = 0;
    double diamonds = 0;
    std::size_t uidHash = 0;
    std::int64_t millis = support::startMillis;
    int loads = 0;

    void advance() {
        const int levelNow = OtherData::gameCurrentLevel(), coinsNow = RedeemAward::getCurrentCoin();
        const double diamondsNow = RedeemAward::getCurrentDiamond();
        if (levelNow < level || coinsNow < coins || diamondsNow < diamonds) {
            throw std::runtime_error(fmt::format("level {}, {} coins and {} diamonds went back to {}, {} and {}", level,
                                                 coins, diamonds, levelNow, coinsNow, diamondsNow));
        }
        level = levelNow;
        coins = coinsNow;
        diamonds = diamondsNow;
        millis = engine::clock::unixMillis();
    }

    void noteLoad() {
        const std::size_t hash = std::hash<std::string>()(OtherData::getUid());
        require(uidHash == 0 || uidHash == hash, "the player's id has changed");
        uidHash = hash;
        ++loads;
    }
};

enum Moment { StartUp, AnyFrame, Save, Never };

/// The system does the killing, so it can land between any two instructions.
void dieWithin(int micros, engine::Generator& dice) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const long nanos = dice.below(1, micros) * 1000L;
    const itimerspec once{{0, 0}, {nanos / 1'000'000'000, nanos % 1'000'000'000}};
    timer_t timer{};
    require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &once, nullptr) == 0,
            "no timer can be had");
}

/// One run of the game. It returns only when the moment is never.
void play(const std::filesystem::path& folder, Progress& progress, Moment moment, engine::Generator dice) {
    engine::clock::simulate(progress.millis);
    engine::chance() = engine::Generator(dice.bits());
    if (moment == StartUp) dieWithin(50'000, dice);

    app::Options options;
    options.dataFolder = folder;
    support::WholeGame game(options);
    game.enterMain();
    require(engine::log::errorCount() == 0, "the data did not load cleanly");
    progress.advance();
    progress.noteLoad();
    if (moment == Never) return;

    // Up to a minute, which is long enough to finish a level.
    int framesLeft = dice.below(1, 3600);
    engine::log::listen([&](engine::log::Level, std::string_view line) {
        const bool precedesSave = line.find("增加金币") != line.npos || line.find("维护") != line.npos;
        if (framesLeft <= 0 && precedesSave) dieWithin(500, dice);
    });
    drive::setFrameRunner([&] {
        if (--framesLeft == 0 && moment == AnyFrame) dieWithin(2000, dice);
        engine::runFrame(support::frameSeconds);
        require(engine::log::errorCount() == 0, "an error was logged");
        progress.advance();
    });
    drive::playUntil([] { return false; }, 600);
}

}  // namespace

/// Returns how the process ended, as `waitpid` tells it. A run that is killed cannot remove the scratch folders it
/// made, so it makes them in one of its own, which goes when the run ends.
int inOwnProcess(const std::function<void()>& body) {
    const drive::ScratchFolder temporary;
    const pid_t child = fork();
    require(child >= 0, "no process can be started");
    if (child == 0) {
        try {
            setenv("TMPDIR", temporary.path().c_str(), 1);
            body();
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    require(waitpid(child, &status, 0) == child, "a run was lost");
    return status;
}

std::string kills(int count, std::uint64_t seed) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(shared != MAP_FAILED, "no memory can be shared");
    Progress& progress = *new (shared) Progress;
    const drive::ScratchFolder folder;
    engine::Generator dice(seed);
    const auto run = [&](Moment moment) {
        const engine::Generator ownDice(dice.bits());
        return inOwnProcess([&] { play(folder.path(), progress, moment, ownDice); });
    };

    int tally[Never] = {};
    for (int kill = 1; kill <= count; ++kill) {
        const Moment moment = dice.fraction() < 0.15 ? StartUp : dice.fraction() < 0.5 ? AnyFrame : Save;
        ++tally[moment];
        const int status = run(moment);
        require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, fmt::format("run {} failed before its kill", kill));
    }
    require(run(Never) == 0, "the run after the last kill failed");
    return fmt::format(
        "{} kills: {} at start-up, {} in any frame, {} aimed at a save. {} loads checked, nothing lost; "
        "level {}, {} coins, {} diamonds.",
        count, tally[StartUp], tally[AnyFrame], tally[Save], progress.loads, progress.level, progress.coins,
        progress.diamonds);
}

}  // namespace mishaps
