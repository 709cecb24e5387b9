#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "app/frame_pacer.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/socket_channel.h"
#include "engine/scene/scene.h"
#include "net/network_ctrl.h"
#include "server/local_server.h"
#include "stress/mishaps/mishaps.h"
#include "support/crowd.h"

namespace mishaps {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int programs = 4, quietSeconds = 20, sampleSeconds = 10, dropSeconds = 10;
/// The game's own retry time, and a little for the login that follows.
constexpr double loginSeconds = 5 + 1.5;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Runs in a process of its own. From the moment that it reads the port, several programs open connections to it as
/// fast as they can, handshaken and bare, until the pipe says more or closes.
[[noreturn]] void besiege(int control) {
    unsigned short port = 0;
    if (read(control, &port, sizeof port) != sizeof port) std::_Exit(1);
    const auto start = Clock::now();
    long comers = 0;
    {
        support::Crowd crowd(port, programs);
        char stop = 0;
        (void)!read(control, &stop, 1);
        comers = crowd.comers();
    }
    std::cerr << fmt::format("{} strangers came in {:.0f} s, {:.0f} a second.\n", comers, secondsSince(start),
                             comers / secondsSince(start));
    std::_Exit(0);
}

std::size_t residentBytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

/// The game's own work, apart from the time that other programs take from it.
double mainThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) + used.tv_nsec / 1e9;
}

long descriptors() { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); }

/// Figures of a stretch of frames.
struct Stretch {
    Clock::time_point start = Clock::now(), last = start;
    double playAtStart = engine::clock::playTime(), workAtStart = mainThreadSeconds();
    long frames = 0, mostDescriptors = 0;
    double slowest = 0;
    std::size_t leastResident = SIZE_MAX, mostResident = 0;

    void note() {
        const auto now = Clock::now();
        slowest = std::max(slowest, std::chrono::duration<double>(now - std::exchange(last, now)).count());
        ++frames;
        mostDescriptors = std::max(mostDescriptors, descriptors());
        const std::size_t resident = residentBytes();
        leastResident = std::min(leastResident, resident);
        mostResident = std::max(mostResident, resident);
    }

    std::string figures(std::string_view name) const {
        const double seconds = secondsSince(start), played = engine::clock::playTime() - playAtStart;
        return fmt::format(
            "{:<10} {:5.1f} s: {:5.1f} frames a second, the slowest {:5.1f} ms, {:4.1f} ms of work each, play {:4.1f} "
            "s "
            "behind the clock; {:5.1f} to {:5.1f} MB resident; at most {} descriptors",
            name, seconds, frames / seconds, slowest * 1000, (mainThreadSeconds() - workAtStart) * 1000 / frames,
            seconds - played, leastResident / 1e6, mostResident / 1e6, mostDescriptors);
    }
};

}  // namespace

std::string strangers(int seconds) {
    int control[2];
    require(pipe(control) == 0, "no pipe can be had");
    // Before the game starts any thread, so that the copy is whole.
    const pid_t besieger = fork();
    require(besieger >= 0, "no process can be had");
    if (besieger == 0) {
        close(control[1]);
        besiege(control[0]);
    }
    close(control[0]);

    drive::ScratchFolder folder;
    std::optional<app::Application> game;
    game.emplace(app::Options{.dataFolder = folder.path()});
    game->openWindow(engine::Window::Kind::OffScreen);
    app::FramePacer pacer;
    const auto frame = [&] {
        game->runFrame(pacer.awaitFrame(60));
        engine::log::flush();
    };

    // The crowd is at the door before the game's first login.
    const unsigned short port = engine::SocketAddress::parse(game->localServer()->gateway.url()).port;
    require(write(control[1], &port, sizeof port) == sizeof port, "the port cannot be told");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::string report;
    Stretch siege, sample;
    const auto step = [&] {
        frame();
        siege.note();
        sample.note();
        if (secondsSince(sample.start) >= sampleSeconds) {
            std::cerr << sample.figures("  strangers") << '\n';
            sample = {};
        }
    };
    const auto awaitLogin = [&](std::string_view what) {
        const auto start = Clock::now();
        const auto inTime = [&] { return secondsSince(start) < loginSeconds; };
        // A cut is noticed in the next frames.
        while (NetWorkCtrl::isNetValid() && inTime()) step();
        while (!NetWorkCtrl::isNetValid()) {
            require(inTime(), fmt::format("the game did not log in {} in time", what));
            step();
        }
        return secondsSince(start);
    };
    report += fmt::format("logged in {:.2f} s after its start\n", awaitLogin("at its start"));
    while (engine::currentScene() != "Main") {
        require(secondsSince(siege.start) < 60, "the game did not get past its loading screen");
        step();
    }

    // Drops now and then, each followed by the game's own reconnect.
    double slowestLogin = 0;
    int drops = 0;
    while (secondsSince(siege.start) < seconds) {
        const auto stretchStart = Clock::now();
        while (secondsSince(stretchStart) < dropSeconds) step();
        game->localServer()->gateway.dropConnections();
        slowestLogin = std::max(slowestLogin, awaitLogin("after a drop"));
        ++drops;
    }
    report += fmt::format("logged in again at most {:.2f} s after each of {} drops\n", slowestLogin, drops);
    report += siege.figures("strangers") + '\n';

    require(write(control[1], "", 1) == 1, "the strangers cannot be sent away");
    int status = 0;
    require(waitpid(besieger, &status, 0) == besieger && WIFEXITED(status) && WEXITSTATUS(status) == 0,
            "the strangers could not do their part");
    Stretch quiet;
    while (secondsSince(quiet.start) < quietSeconds) {
        frame();
        quiet.note();
    }
    report += quiet.figures("after") + '\n';
    game.reset();
    return report;
}

}  // namespace mishaps
