/*
 * Runs the chosen mishaps one after another in a single process and prints the figures of each to
 * the error stream, since standard output is thrown away first. Each option stores its value in a
 * local variable of main, and the body handed to the runner reads those variables to decide what
 * to run. A mishap that finds a loss throws, so those after it do not run.
 */
#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "core/numbers.h"
#include "stress/mishaps/mishaps.h"

int main(int argc, char** argv) {
    using Text = const std::string&;
    // Zero means not asked for. The same seed goes to kills, explore and drops, which take it as
    // an unsigned 64-bit number, so -1 becomes 2^64 - 1.
    int kills = 0, drops = 0, strangers = 0, sequences = 0, seed = 1;
    bool everyWrite = false;
    std::string only;
    // The returned function refers to the caller's variable itself, not to the parameter, so it
    // stays valid after this call for as long as that variable lives.
    const auto into = [](int& number) {
        return [&number](Text value) {
            try {
                number = numbers::parseInt(value);
            } catch (const std::exception&) {
                throw std::invalid_argument("a whole number");
            }
        };
    };
    const std::vector<app::Option> rows = {
        {"--kills", "N", "Kill the game that many times", into(kills)},
        {"--every-write", "", "Kill the game before each write of an order and of a video",
         [&](Text) { everyWrite = true; }},
        {"--drops", "N", "Cut the connection that many times", into(drops)},
        {"--explore", "N", "Play that many random sequences of steps, and shrink any that fails", into(sequences)},
        {"--only", "KINDS", "Explore with only these kinds of step, such as videos,kills",
         [&](Text value) { only = value; }},
        {"--strangers", "SECONDS", "Crowd every socket where the game listens for that long, in real time",
         into(strangers)},
        {"--seed", "N", "Chooses the moments (default: 1)", into(seed)},
    };
    return app::runProgram(
        argc, argv, "Shows that kills and dropped connections lose nothing, and what strangers cost.", rows, [&] {
            // A negative count is refused like a missing one: --kills -3 alone ends here.
            mishaps::require(kills > 0 || drops > 0 || strangers > 0 || sequences > 0 || everyWrite,
                             "give --kills, --drops, --explore or --strangers a count, or --every-write");
            mishaps::require(strangers == 0 || kills + drops + sequences == 0,
                             "--strangers runs alone, as it takes real time");
            // The event centre notes every subscription there.
            mishaps::require(std::freopen("/dev/null", "w", stdout) != nullptr, "the output cannot be silenced");
            // Kills come first: each of their runs is a copy of this process, and needs the game's static state fresh.
            if (kills > 0) std::cerr << mishaps::kills(kills, seed) << '\n';
            if (everyWrite) std::cerr << mishaps::everyWrite() << '\n';
            if (sequences > 0) std::cerr << mishaps::explore(sequences, seed, only) << '\n';
            if (drops > 0) std::cerr << mishaps::drops(drops, seed) << '\n';
            if (strangers > 0) std::cerr << mishaps::strangers(strangers) << '\n';
            // Reached only when no mishap threw.
            return EXIT_SUCCESS;
        });
}
