/*
 * Holds what the measures share: running work in a child process, choosing the renderer's thread
 * count through the environment, reading clocks and memory, and judging figures. The thread count
 * reaches the renderer by inheritance, so it has to be set before inOwnProcess() forks.
 */
#include "measuring.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Json inOwnProcess(const std::function<Json()>& work) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> result(std::tmpfile(), std::fclose);
    // Without a temporary file there is no fork, and both failures end in the same error below.
    const pid_t child = result ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            // The game's own chatter would bury the report.
            if (!std::freopen("/dev/null", "w", stdout)) throw std::runtime_error("cannot silence the game");
            std::fputs(work().dump().c_str(), result.get());
            // _exit skips destructors and exit handlers, which belong to the parent's copy of the
            // state. It also skips flushing, hence the explicit fflush, whose failure counts as a
            // failed run.
            _exit(std::fflush(result.get()) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            _exit(EXIT_FAILURE);
        }
    }

    int status = 0;
    // Any nonzero status is a failure, whether the child returned an exit code or was ended by a
    // signal.
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("a measured run failed");
    // Parent and child share one file offset, which the child's writing has left at the end.
    std::rewind(result.get());
    return Json::parse(result.get());
}

namespace {

constexpr const char* threadsVariable = "LP_NUM_THREADS";
constexpr int usualThreads = 4;

int rendererThreads() {
    const char* const value = std::getenv(threadsVariable);
    if (!value) return allRendererThreads();
    std::size_t end = 0;
    int threads = -1;
    try {
        threads = std::stoi(value, &end);
    } catch (const std::logic_error&) {
    }
    // The whole text must be a number: "4" stops at its end and passes, "4x" stops at the x and
    // raises, and "many" leaves -1 and raises. Zero passes.
    if (threads < 0 || value[end] != 0) {
        throw std::invalid_argument(
            fmt::format("{} is \"{}\", which is not a number of threads", threadsVariable, value));
    }
    return threads;
}

void setRendererThreads(int threads) { setenv(threadsVariable, std::to_string(threads).c_str(), 1); }

}  // namespace

int fixRendererThreads() {
    if (!std::getenv(threadsVariable)) setRendererThreads(usualThreads);
    return rendererThreads();
}

// hardware_concurrency() may return 0 when the count is unknown, which becomes 1 here.
int allRendererThreads() { return int(std::max(1U, std::thread::hardware_concurrency())); }

void withRendererThreads(int threads, const std::function<void()>& work) {
    // An unset variable reads as the machine's count, and is then set to that count afterwards
    // rather than removed.
    const int before = rendererThreads();
    setRendererThreads(threads);
    try {
        work();
    } catch (...) {
        setRendererThreads(before);
        throw;
    }
    setRendererThreads(before);
}

double nowMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisOf(const engine::Action& work) {
    const double start = nowMillis();
    work();
    return nowMillis() - start;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

double median(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("the game never got to something that was to be measured");
    // For an even count this is the upper middle value: 3 of {1, 2, 3, 4}.
    const auto middle = values.begin() + values.size() / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

void Report::atMost(double goal, const std::string& name, double figure, const std::string& detail) {
    // One miss keeps allHold_ false for good. A figure that is not a number fails too, since its
    // comparison is false.
    allHold_ &= figure <= goal;
    print(figure <= goal ? "ok" : "SHORT", fmt::format("<= {}", goal), name, figure, detail);
}

void Report::atLeast(double goal, const std::string& name, double figure, const std::string& detail) {
    allHold_ &= figure >= goal;
    print(figure >= goal ? "ok" : "SHORT", fmt::format(">= {}", goal), name, figure, detail);
}

void Report::inform(const std::string& name, double figure, const std::string& detail) {
    print("info", "", name, figure, detail);
}

void Report::print(std::string_view verdict, const std::string& goal, const std::string& name, double figure,
                   const std::string& detail) {
    // Only the printed figure is rounded. Against a goal of 1.35, a figure of 1.354 shows as 1.35
    // and still counts as short.
    std::cout << fmt::format("{:<48}{:>7.4g}  {:<8}{:<7}{}", name, std::round(figure * 100) / 100, goal, verdict,
                             detail)
              << std::endl;
}

}  // namespace bench
