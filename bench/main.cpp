#include <algorithm>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "frame_meter.h"
#include "launch.h"

namespace {

using engine::Action;

constexpr auto offScreen = engine::Window::Kind::OffScreen;
constexpr int launches = 5;

/// A new player's game, in a window off screen, that takes the same course every time.
class Game {
public:
    Game() {
        engine::chance() = engine::Generator(1);
        engine::clock::simulate(support::startMillis);
        application_.emplace(app::Options{.dataFolder = folder_.path()}).openWindow(offScreen);
    }

    /// Returns its draw calls.
    int runFrame() {
        application_->runFrame(support::frameSeconds);
        return application_->drawCalls();
    }

    /// The script has the play-through runner's commands and "measure", which calls `onMeasure` with its argument.
    void play(const std::string& script, const std::function<void(std::string)>& onMeasure) {
        std::ifstream file(script);
        if (!file) throw std::runtime_error("cannot read the script " + script);
        drive::Commands commands = drive::gameCommands(*application_);
        commands["measure"] = [&](drive::Arguments& line) { onMeasure(line.empty() ? "" : line.rest()); };
        drive::step();  // Builds the start scene.
        if (!drive::runScript(file, commands, std::cerr)) throw std::runtime_error("the script failed");
    }

private:
    drive::ScratchFolder folder_;
    std::optional<app::Application> application_;
};

void openBareWindow(const Action& frameDrawn) {
    const engine::Window window(offScreen);
    const bench::BareWindow bare;
    bare.clear();
    bare.finish();
    frameDrawn();
}

void openGame(const Action& frameDrawn) {
    Game game;
    while (game.runFrame() == 0) {
        if (engine::clock::playTime() > 1) throw std::runtime_error("the game draws nothing");
    }
    frameDrawn();
}

void reportLaunch(const std::string& script) {
    // The quickest of several, in turns, which leaves out a cold disk and a busy moment.
    bench::Launch bare{INFINITY}, game{INFINITY};
    constexpr auto byTime = &bench::Launch::firstFrameMillis;
    for (int i = 0; i < launches; ++i) {
        bare = std::ranges::min(bare, bench::measureLaunch(openBareWindow), {}, byTime);
        game = std::ranges::min(game, bench::measureLaunch(openGame), {}, byTime);
    }
    const bench::Launch played = bench::measureLaunch([&](const Action&) {
        Game game;
        drive::setFrameRunner([&] { game.runFrame(); });
        game.play(script, [](std::string) {});
    });

    fmt::print("first frame  {:.0f} ms, bare window {:.0f} ms, ratio {:.2f}\n", game.firstFrameMillis,
               bare.firstFrameMillis, game.firstFrameMillis / bare.firstFrameMillis);
    fmt::print("peak memory  {:.0f} MB, bare window {:.0f} MB, ratio {:.2f}\n\n", played.peakMegabytes,
               bare.peakMegabytes, played.peakMegabytes / bare.peakMegabytes);
}

void reportFrames(const std::string& script) {
    Game game;
    bench::FrameMeter meter;
    drive::setFrameRunner([&] { meter.run([&] { return game.runFrame(); }); });
    game.play(script, [&](std::string name) { meter.begin(std::move(name)); });
    std::cout << meter.report();
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    bool framesOnly = false;
    const std::vector<app::Option> options{
        {"--frames-only", "", "Leave out the launch and the memory", [&](const std::string&) { framesOnly = true; }},
        {"SCRIPT", "FILE", "A play-through. \"measure NAME\" begins a stretch of timed frames, \"measure\" ends it",
         [&](const std::string& value) { script = value; }}};
    return app::runProgram(argc, argv, "Measures the game against a bare window and a reference frame.", options, [&] {
        if (!framesOnly) reportLaunch(script);
        reportFrames(script);
        return EXIT_SUCCESS;
    });
}
