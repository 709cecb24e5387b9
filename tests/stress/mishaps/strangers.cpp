#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "app/frame_pacer.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "net/network_ctrl.h"
#include "server/local_server.h"
#include "stress/mishaps/mishaps.h"
#include "support/crowd.h"
#include "support/listening_sockets.h"

namespace mishaps {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int programs = 4, quietSeconds = 20, sampleSeconds = 10, dropSeconds = 10;
/// The game's own retry time, and a little for the login that follows.
constexpr double loginSeconds = 5 + 1.5;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A crowd in a process of its own, which knocks on every socket where the game listens.
struct Besieger {
    const char* name;
    support::Crowd::Manner manner;
    std::string user;  ///< Another user that it runs as; empty for the game's own.
    uid_t uid = 0;
    gid_t gid = 0;
    pid_t process = 0;
    int control = -1;  ///< Tells it the sockets, and then to stop.
};

/// Runs in the besieger's process. From the moment that it reads the sockets, several programs open connections to each
/// as fast as they can, until the pipe says more or closes.
/// Becomes the other user for good; false, with errno set, where this process may not.
bool become(uid_t uid, gid_t gid) { return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0; }

[[noreturn]] void besiege(const Besieger& besieger, int control) {
    if (!besieger.user.empty() && (!become(besieger.uid, besieger.gid) || geteuid() == 0)) {
        std::cerr << fmt::format("The {} cannot become {}: {}.\n", besieger.name, besieger.user, std::strerror(errno));
        std::_Exit(1);
    }
    std::size_t count = 0;
    if (read(control, &count, sizeof count) != sizeof count) std::_Exit(1);
    std::vector<support::ListeningSocket> doors(count);
    for (auto& door : doors) {
        if (read(control, &door, sizeof door) != sizeof door) std::_Exit(1);
    }
    const auto start = Clock::now();
    long comers = 0;
    {
        std::vector<std::unique_ptr<support::Crowd>> crowds;
        for (const auto& door : doors)
            crowds.push_back(std::make_unique<support::Crowd>(door, programs, besieger.manner));
        char stop = 0;
        (void)!read(control, &stop, 1);
        for (const auto& crowd : crowds) comers += crowd->comers();
    }
    std::cerr << fmt::format("The {} came {} times in {:.0f} s, {:.0f} a second.\n", besieger.name, comers,
                             secondsSince(start), comers / secondsSince(start));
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

/// Why this process cannot run a crowd as nobody; empty when it can. Root may still lack the right to change its user,
/// in a container, so a copy of the process tries.
std::string whyNobodyCannotCrowd() {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return "this system has no user nobody";
    if (geteuid() != 0) return "only root can run it, as nobody";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const int tried = inOwnProcess([&] {
        if (!become(uid, gid)) throw std::runtime_error(std::strerror(errno));
    });
    return WIFEXITED(tried) && WEXITSTATUS(tried) == 0 ? "" : "this process may not become nobody";
}

/// The crowds that can run here. Another user's needs root, to become nobody.
std::vector<Besieger> besiegers(std::string& report) {
    std::vector<Besieger> chosen{{"crowd of the game's own user", support::Crowd::Manner::Lingering}};
    if (const std::string why = whyNobodyCannotCrowd(); why.empty()) {
        const passwd* nobody = getpwnam("nobody");
        chosen.push_back({"crowd of another user", support::Crowd::Manner::Fleeting, nobody->pw_name, nobody->pw_uid,
                          nobody->pw_gid});
    } else {
        report += fmt::format("the crowd of another user is skipped: {}\n", why);
    }
    return chosen;
}

std::string strangers(int seconds) {
    // A crowd that ends early closes its pipe: what is written to it then fails with a message, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::string report;
    std::vector<Besieger> crowds = besiegers(report);
    // Before the game starts any thread, so that each copy is whole.
    for (Besieger& besieger : crowds) {
        int control[2];
        require(pipe(control) == 0, "no pipe can be had");
        besieger.process = fork();
        require(besieger.process >= 0, "no process can be had");
        if (besieger.process == 0) {
            close(control[1]);
            besiege(besieger, control[0]);
        }
        close(control[0]);
        besieger.control = control[1];
    }

    drive::ScratchFolder folder;
    std::optional<app::Application> game;
    game.emplace(app::Options{.dataFolder = folder.path()});
    game->openWindow(engine::Window::Kind::OffScreen);
    app::FramePacer pacer;
    const auto frame = [&] {
        game->runFrame(pacer.awaitFrame(60));
        engine::log::flush();
    };

    // The crowds are at every door before the game's first login.
    const std::vector<support::ListeningSocket> doors = support::listeningSockets();
    std::string names;
    for (const auto& door : doors) names += ' ' + door.name();
    report += doors.empty() ? "the game listens on no socket: the strangers find no door\n"
                            : fmt::format("the strangers knock on{}\n", names);
    for (const Besieger& besieger : crowds) {
        const std::size_t count = doors.size();
        require(write(besieger.control, &count, sizeof count) == sizeof count, "the sockets cannot be told");
        for (const auto& door : doors) {
            require(write(besieger.control, &door, sizeof door) == sizeof door, "the sockets cannot be told");
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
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

    for (const Besieger& besieger : crowds) {
        require(write(besieger.control, "", 1) == 1, "the strangers cannot be sent away");
        int status = 0;
        require(
            waitpid(besieger.process, &status, 0) == besieger.process && WIFEXITED(status) && WEXITSTATUS(status) == 0,
            fmt::format("the {} could not do its part", besieger.name));
        close(besieger.control);
    }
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
