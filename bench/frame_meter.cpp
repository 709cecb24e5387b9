/*
 * Collects frame costs per stretch and turns them into a text table. begin() opens a stretch,
 * run() adds to the latest one a pair of costs, the caller's frame and the reference frame drawn
 * right after it, and report() works on a copy, so measuring can go on afterwards.
 */
#include "frame_meter.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace bench {

FrameMeter::FrameMeter() {
    reference_.draw();  // Compiles its shaders.
    // Opens a nameless stretch, so that back() in run() has an element even before the caller's
    // first begin().
    begin({});
}

void FrameMeter::begin(std::string name) { stretches_.push_back({std::move(name)}); }

void FrameMeter::run(const std::function<int()>& frame) {
    Stretch& stretch = stretches_.back();
    const Cost cost = costOf([&] { stretch.drawCalls = std::max(stretch.drawCalls, frame()); });
    // The frame has run by now, as it must for the game to advance; only its cost is dropped.
    if (stretch.name.empty()) return;
    stretch.own.push_back(cost);
    stretch.reference.push_back(costOf([this] { reference_.draw(); }));
}

std::string FrameMeter::report() const {
    auto measured = stretches_;
    // median() and max need at least one cost, so a stretch without frames gets no row.
    std::erase_if(measured, [](const Stretch& stretch) { return stretch.own.empty(); });
    double busiest = 0;
    for (const Stretch& stretch : measured) busiest = std::max(busiest, median(stretch.own, &Cost::wall));

    std::string table = fmt::format("{:<24}{:>7}{:>11}{:>14}{:>7}{:>11}{:>17}{:>12}\n", "stretch", "frames",
                                    "median ms", "reference ms", "ratio", "cpu ratio", "worst / busiest", "draw calls");
    for (const auto& [name, own, reference, drawCalls] : measured) {
        const double wall = median(own, &Cost::wall), referenceWall = median(reference, &Cost::wall);
        table += fmt::format("{:<24}{:>7}{:>11.2f}{:>14.2f}{:>7.2f}{:>11.2f}{:>17.2f}{:>12}\n", name, own.size(), wall,
                             referenceWall, wall / referenceWall,
                             median(own, &Cost::processor) / median(reference, &Cost::processor),
                             std::ranges::max(own, {}, &Cost::wall).wall / busiest, drawCalls);
    }
    return table;
}

FrameMeter::Cost FrameMeter::costOf(const engine::Action& work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC};
}

double FrameMeter::median(std::vector<Cost> costs, double Cost::*part) {
    // With an even count this is the upper of the two middle costs: of four, index 2 once sorted.
    const auto middle = costs.begin() + costs.size() / 2;
    std::ranges::nth_element(costs, middle, {}, part);
    return (*middle).*part;
}

}  // namespace bench
