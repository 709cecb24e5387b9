/*
 * Draws progress above 0 as a fill of at least 0.075, so 0.02 shows as 0.075.
 */
#include "data/progress_bar.h"

#include <algorithm>

void showProgress(engine::Image& bar, float progress) { bar.setFill(progress > 0 ? std::max(progress, 0.075f) : 0); }
