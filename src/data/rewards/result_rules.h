#pragma once

#include <string>

/// What the result panels have in common.
namespace results {

/// True, with a toast that says why, while an interstitial is due that cannot be had off line. The plain way on from a
/// result waits for that.
bool isHeldUpOffline();

/// What a stage's base reward is divided by, and what a box multiplies it by again. Always above 0.
int diamondMultiple();

/// Tells analytics that a panel's video button is on show.
void reportVideoButton(const std::string& source);

}  // namespace results
