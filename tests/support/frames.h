#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Time and the log, as tests see them. Every test runs on the simulated clock, which starts at `startMillis`.
namespace support {

inline constexpr long long startMillis = 1798243200000;  // 2026-12-26 00:00:00 UTC
inline constexpr double frameSeconds = 1.0 / 60;

/// Starts the simulated clock, seeds chance and listens to the log. Called once, before the test.
void beginTest();

void runFrames(int count);
void runSeconds(double seconds);
/// Runs frames until the condition holds; false when it still does not after `seconds`.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 30);

/// Every line logged since the test began.
std::vector<std::string> logLines();
/// How many of them contain the text.
int timesLogged(std::string_view text);

}  // namespace support
