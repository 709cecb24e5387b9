#pragma once

#include "engine/math.h"

namespace engine::screen {

/// The screen in units, whatever the window. It is scaled to fit and centred, with bars where the shapes differ.
inline constexpr float width = 1080, height = 1920;

/// The pixels that the screen covers now, without the bars.
Size pixels();
float pixelsPerUnit();
/// Called by the window with the size of its whole drawing area.
void fitInto(Size windowPixels);
/// That whole area, bars included.
Size windowPixels();
/// From a pixel of the window, counted from its top left corner, to units from the centre, y up.
Vec2 fromWindow(Vec2 pixel);

enum class Orientation { Any, Portrait };

/// With Portrait, the window is not let grow wider than it is high.
void setOrientation(Orientation orientation);
Orientation orientation();

/// At most this many frames a second; 0 leaves it to the display.
void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

}  // namespace engine::screen
