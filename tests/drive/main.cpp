/*
 * Plays the game from a script. The options fill a Settings, from which drivePlayThrough prepares
 * the data folder, random numbers, clock, game and frame runner, in that order, before it feeds
 * the script to the commands. Unless real time is asked for, each frame has a fixed length and the
 * clock is simulated, so a run need not wait for the wall clock. The exit code tells whether
 * runScript succeeded.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <ranges>

#include "app/frame_pacer.h"
#include "drive/commands.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "server/local_server.h"
#include "support/frames.h"

namespace {

struct Settings {
    app::Options game;
    std::string script;
    std::uint64_t seed = 1;
    bool draws = true, realTime = false;
    // Unset leaves the local server's own list as it is.
    std::optional<std::vector<int>> games;
};

std::uint64_t toSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that does not fit, so "12x" ends at the x and is
    // refused. A minus sign is refused as well, since the type is unsigned.
    if (error != std::errc() || *end != '\0') throw std::invalid_argument("a whole number");
    return seed;
}

/// "101,103,105"
std::vector<int> toGames(const std::string& text) {
    std::vector<int> games;
    for (const auto part : std::views::split(text, ',')) {
        const std::string_view id(part.begin(), part.end());
        int game = 0;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), game);
        // Compared with the end of the slice, because a comma and not a null may follow it. The
        // empty part in "101,,103" is an error.
        if (error != std::errc() || end != id.data() + id.size()) throw std::invalid_argument("game ids and commas");
        games.push_back(game);
    }
    return games;
}

std::vector<app::Option> optionsFor(Settings& settings) {
    using Text = const std::string&;
    auto rows = app::gameOptions(settings.game);
    // Relies on the data folder being the first of the game's options.
    rows.front().help = "Where progress and the log are kept (default: a temporary folder)";
    rows.insert(
        rows.end(),
        {{"--seed", "N", "The same seed repeats a run (default: 1)",
          [&](Text value) { settings.seed = toSeed(value); }},
         {"--no-render", "", "Draw nothing but screenshots", [&](Text) { settings.draws = false; }},
         {"--real-time", "", "Run on the real clock, at a player's pace", [&](Text) { settings.realTime = true; }},
         {"--games", "IDS", "The local server lists only these games, such as 101,103,105",
          [&](Text value) { settings.games = toGames(value); }},
         {"SCRIPT", "FILE", "One command a line; - reads stdin", [&](Text value) { settings.script = value; }}});
    return rows;
}

/// The simulated clock goes on where the last run on this data folder left it, so a restart never travels back in time.
class SimulatedClock {
public:
    explicit SimulatedClock(const std::filesystem::path& folder) : file_(folder / "simulated-clock") {
        long long millis = 0;
        // In a new folder there is nothing to read, so millis stays 0 and the clock begins at
        // startMillis.
        std::ifstream(file_) >> millis;
        engine::clock::simulate(std::max(millis, support::startMillis));
    }
    ~SimulatedClock() { std::ofstream(file_) << engine::clock::unixMillis(); }

private:
    std::filesystem::path file_;
};

int drivePlayThrough(Settings settings) {
    std::ifstream file;
    if (settings.script != "-") {
        // Opening a directory can succeed on Linux, and the script would then look empty.
        if (!std::filesystem::is_directory(settings.script)) file.open(settings.script);
        if (!file.is_open()) throw std::runtime_error("cannot read the script " + settings.script);
    }

    // A script never touches the player's own progress unless it is told to.
    std::optional<drive::ScratchFolder> scratch;
    if (settings.game.dataFolder.empty()) settings.game.dataFolder = scratch.emplace().path();

    // Seeded before the game is built, so that numbers drawn during construction repeat too.
    engine::chance() = engine::Generator(settings.seed);
    // Declared after the scratch folder and before the game: it is destroyed once the game has
    // gone, while the folder it writes to still exists.
    std::optional<SimulatedClock> clock;
    if (!settings.realTime) clock.emplace(settings.game.dataFolder);
    app::Application game(settings.game);
    if (settings.games) {
        if (!game.localServer()) throw std::runtime_error("--games needs the local server");
        game.localServer()->game.listGames(*settings.games);
    }
    if (settings.draws) game.openWindow(engine::Window::Kind::OffScreen);

    app::FramePacer pacer;
    // The runner refers to locals of this function, so no frame may be stepped through it after
    // the return.
    drive::setFrameRunner([&] {
        const double seconds = settings.realTime ? pacer.awaitFrame(60) : support::frameSeconds;
        settings.draws ? game.runFrame(seconds) : engine::runFrame(seconds);
    });
    const drive::Commands commands = drive::gameCommands(game);
    drive::step();  // Builds the start scene.
    return drive::runScript(file.is_open() ? file : std::cin, commands, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    return app::runProgram(argc, argv, "Plays the game from a script, off screen and as fast as it can.",
                           optionsFor(settings), [&] { return drivePlayThrough(settings); });
}
