#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/codec/json.h"
#include "engine/action.h"

namespace bench {

/// Runs the work in a process of its own, since a process can hold only one game, and returns its result. This process
/// must have no threads. Raises when the work does.
Json inOwnProcess(const std::function<Json()>& work);

/// The software renderer draws on as many threads as the environment's `LP_NUM_THREADS` says, and on all the machine's
/// by default. A frame's figures depend on that count as much as on the game, so unless the caller has chosen one, this
/// chooses four, as on a common laptop, for the processes started from now on. Returns the count. Raises
/// std::invalid_argument when the caller's is not a count.
int fixRendererThreads();
/// As many as the machine has.
int allRendererThreads();
/// Runs `work` with the software renderer on that many threads in the processes that it starts, and then on the count
/// before.
void withRendererThreads(int threads, const std::function<void()>& work);

/// On a clock that all processes share.
double nowMillis();
double millisOf(const engine::Action& work);
double peakMegabytes();
double median(std::vector<double> values);

/// Prints figures beside their goals, and remembers whether any fell short.
class Report {
public:
    void atMost(double goal, const std::string& name, double figure, const std::string& detail = {});
    void atLeast(double goal, const std::string& name, double figure, const std::string& detail = {});
    /// A figure with no goal, for the reader.
    void inform(const std::string& name, double figure, const std::string& detail = {});

    bool allHold() const { return allHold_; }

private:
    void print(std::string_view verdict, const std::string& goal, const std::string& name, double figure,
               const std::string& detail);

    bool allHold_ = true;
};

}  // namespace bench
