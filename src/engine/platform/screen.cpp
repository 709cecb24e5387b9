/*
 * Stores only the window's size and works out the scale from it at each call, so a resize needs no
 * other update.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine::screen {
namespace {

Size window{540, 960};
Orientation wantedOrientation = Orientation::Any;
int frameRate = 0;

}  // namespace

Size pixels() { return glm::max(Size(glm::round(Vec2(width, height) * pixelsPerUnit())), Size(1)); }
// The tighter side decides: a window of 1080 by 960 gives min(1, 0.5), so the screen covers 540 by
// 960.
float pixelsPerUnit() { return std::min(float(window.x) / width, float(window.y) / height); }

// At least one pixel a side keeps the scale above zero, as fromWindow divides by it.
void fitInto(Size windowPixels) { window = glm::max(windowPixels, Size(1)); }
Size windowPixels() { return window; }
Vec2 fromWindow(Vec2 pixel) { return (pixel - Vec2(window) / 2.f) * Vec2(1, -1) / pixelsPerUnit(); }

void setOrientation(Orientation orientation) { wantedOrientation = orientation; }
Orientation orientation() { return wantedOrientation; }

void setTargetFrameRate(int framesPerSecond) { frameRate = std::max(framesPerSecond, 0); }
int targetFrameRate() { return frameRate; }

}  // namespace engine::screen
