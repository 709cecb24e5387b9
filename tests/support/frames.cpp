#include "support/frames.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"

namespace support {
namespace {

std::mutex linesLock;
std::vector<std::string> lines;

}  // namespace

void beginTest() {
    engine::clock::simulate(startMillis);
    engine::chance() = engine::Generator(1);
    engine::log::listen([](engine::log::Level, std::string_view text) {
        const std::scoped_lock lock(linesLock);
        lines.emplace_back(text);
    });
}

void runFrames(int count) {
    while (count-- > 0) engine::runFrame(frameSeconds);
}

void runSeconds(double seconds) { runFrames(int(std::lround(seconds / frameSeconds))); }

bool runUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= seconds) return false;
        runFrames(1);
    }
    return true;
}

std::vector<std::string> logLines() {
    const std::scoped_lock lock(linesLock);
    return lines;
}

int timesLogged(std::string_view text) {
    return int(
        std::ranges::count_if(logLines(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace support
