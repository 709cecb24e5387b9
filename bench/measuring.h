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

    bool allHold() const { return allHold_; }

private:
    void print(bool holds, const std::string& goal, const std::string& name, double figure, const std::string& detail);

    bool allHold_ = true;
};

}  // namespace bench
