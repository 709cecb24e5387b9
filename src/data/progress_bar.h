#pragma once

#include "engine/ui/image.h"

/// Fills the bar of a card or an order. Any progress at all shows as a sliver large enough to see. Each caller writes
/// its own log line first: the cards to the engine's log, the task list through the game's.
void showProgress(engine::Image& bar, float progress);

/// A target of 0 or less has been reached.
inline float progressOf(double count, double target) {
    return target > 0 ? float(std::clamp(count / target, -1e9, 1e9)) : 1;
}
