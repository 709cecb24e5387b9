/*
 * Runs the chosen measures in the order of the table and turns their verdicts into the exit
 * status.
 */
#include <algorithm>
#include <stdexcept>

#include "app/options.h"
#include "measures.h"

namespace {

struct Measure {
    std::string_view name;
    void (*take)(bench::Report&);
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<Measure> measures{{"launch", bench::measureLaunch},
                                  {"memory", bench::measureMemory},
                                  {"frames", bench::measureFrames},
                                  {"long-run", bench::measureLongRun}};
    const auto keepOnly = [&](const std::string& name) {
        // Works on what is left, so naming two different measures empties the list and raises,
        // just as an unknown name does.
        std::erase_if(measures, [&](const Measure& measure) { return measure.name != name; });
        if (measures.empty()) throw std::invalid_argument("launch, memory, frames or long-run");
    };
    const std::vector<app::Option> options{{"--only", "NAME", "launch, memory, frames or long-run", keepOnly}};
    return app::runProgram(argc, argv, "Measures the game, and fails when a figure misses its goal.", options, [&] {
        // Comes before the measures because the processes they start inherit the environment as it
        // is then.
        bench::fixRendererThreads();
        bench::Report report;
        for (const Measure& measure : measures) measure.take(report);
        return report.allHold() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
