/*
 * Compares the game with a bare window, in time to the first drawn frame and in peak memory. Each
 * sample runs in a process of its own through inOwnProcess(), which hands back one number, and the
 * ratio of game to bare window goes to the report.
 */
#include <algorithm>

#include <fmt/format.h>

#include "drive/hands.h"
#include "engine/platform/clock.h"
#include "measured_game.h"
#include "measures.h"
#include "reference.h"
#include "tour.h"

namespace bench {
namespace {

constexpr int launches = 9;

/// Each of these returns what `gauge` reads when the first frame has been drawn.
Json launchBareWindow(double (*gauge)()) {
    const engine::Window window(engine::Window::Kind::OffScreen);
    const BareWindow bare;
    bare.clear();
    bare.finish();
    return gauge();
}

Json launchGame(double (*gauge)()) {
    MeasuredGame game;
    game.openWindow();
    // Frames run until one issues draw calls. The limit of one second of play time turns a game
    // that stays blank into an error instead of an endless loop.
    while (game.application().drawCalls() == 0) {
        if (engine::clock::playTime() > 1) throw std::runtime_error("the game draws nothing");
        game.runFrame();
    }
    return gauge();
}

double millisToFirstFrame(Json (*launch)(double (*)())) {
    const double start = nowMillis();
    // The start is read here and the end in the child, on the one clock, so the difference
    // includes starting the process.
    return double(inOwnProcess([=] { return launch(nowMillis); })) - start;
}

}  // namespace

void measureLaunch(Report& report) {
    // The quickest of several, in turns, which leaves out a cold disk and a busy moment.
    double bare = INFINITY, game = INFINITY;
    for (int i = 0; i < launches; ++i) {
        bare = std::min(bare, millisToFirstFrame(launchBareWindow));
        game = std::min(game, millisToFirstFrame(launchGame));
    }
    report.atMost(2, "launch / bare window", game / bare, fmt::format("{:.0f} ms / {:.0f} ms", game, bare));
}

void measureMemory(Report& report) {
    // A peak never falls again within a process, so the two readings need separate ones.
    const double bare = inOwnProcess([] { return launchBareWindow(peakMegabytes); });
    const double played = inOwnProcess([] {
        MeasuredGame game;
        game.openWindow();
        drive::setFrameRunner([&] { game.runFrame(); });
        playTour();
        return peakMegabytes();
    });
    report.atMost(1.4, "peak memory / bare window", played / bare, fmt::format("{:.0f} MB / {:.0f} MB", played, bare));
}

}  // namespace bench
