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
#include "engine/platform/web_socket.h"
#include "engine/scene/scene.h"
#include "server/local_server.h"
#include "stress/mishaps/mishaps.h"
#include "support/stranger.h"

namespace mishaps {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int crowdSize = 250, deafCount = 4, quietSeconds = 20, sampleSeconds = 10;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Runs in a process of its own. From the moment that it reads the port, it holds a crowd of strangers open and a few
/// that send heartbeats without reading, each put back as soon as the game lets it go.
[[noreturn]] void besiege(int portPipe, int seconds) {
    unsigned short port = 0;
    if (read(portPipe, &port, sizeof port) != sizeof port) std::_Exit(1);
    const auto start = Clock::now();
    std::vector<support::Stranger> crowd, deaf;
    long comers = 0;
    const auto another = [&](std::vector<support::Stranger>& group, std::size_t at) {
        try {
            support::Stranger stranger(port);
            at < group.size() ? void(group[at] = std::move(stranger)) : group.push_back(std::move(stranger));
            ++comers;
        } catch (const std::system_error&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The door is full; it is tried again.
        }
    };
    while (secondsSince(start) < seconds) {
        for (std::size_t i = 0; i < crowdSize; ++i) {
            if (i >= crowd.size() || !crowd[i].isHeard()) another(crowd, i);
        }
        for (std::size_t i = 0; i < deafCount; ++i) {
            if (i >= deaf.size() || !deaf[i].sendText("H1", 2000)) another(deaf, i);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::cerr << fmt::format("{} strangers came in {} s, at most {} of them at once.\n", comers, seconds,
                             crowdSize + deafCount);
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
    int portPipe[2];
    require(pipe(portPipe) == 0, "no pipe can be had");
    // Before the game starts any thread, so that the copy is whole.
    const pid_t besieger = fork();
    require(besieger >= 0, "no process can be had");
    if (besieger == 0) {
        close(portPipe[1]);
        besiege(portPipe[0], seconds);
    }
    close(portPipe[0]);

    drive::ScratchFolder folder;
    std::optional<app::Application> game;
    game.emplace(app::Options{.dataFolder = folder.path()});
    game->openWindow(engine::Window::Kind::OffScreen);
    app::FramePacer pacer;
    const auto frame = [&] {
        game->runFrame(pacer.awaitFrame(60));
        engine::log::flush();
    };
    const auto loading = Clock::now();
    while (engine::currentScene() != "Main") {
        require(secondsSince(loading) < 60, "the game did not get past its loading screen");
        frame();
    }

    // Quiet stretches before and after tell what the scene itself costs meanwhile.
    const auto quietly = [&](std::string_view name) {
        Stretch quiet;
        while (secondsSince(quiet.start) < quietSeconds) {
            frame();
            quiet.note();
        }
        return quiet.figures(name) + '\n';
    };
    std::string report = quietly("before");

    const unsigned short port = engine::SocketAddress::parse(game->localServer()->gateway.url()).port;
    require(write(portPipe[1], &port, sizeof port) == sizeof port, "the port cannot be told");
    Stretch siege, sample;
    int status = 0;
    while (waitpid(besieger, &status, WNOHANG) == 0) {
        frame();
        siege.note();
        sample.note();
        if (secondsSince(sample.start) >= sampleSeconds) {
            std::cerr << sample.figures("  strangers") << '\n';
            sample = {};
        }
    }
    require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the strangers could not do their part");
    report += siege.figures("strangers") + '\n';
    report += quietly("after");
    game.reset();
    return report;
}

}  // namespace mishaps
