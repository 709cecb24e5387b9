#pragma once

#include "measuring.h"

namespace bench {

/// The time to the first drawn frame, against a bare window's.
void measureLaunch(Report& report);
/// The peak over the tour, against a bare window's.
void measureMemory(Report& report);
/// The tour's busiest frames against the reference frame, and its worst single frame against those.
void measureFrames(Report& report);
/// Two hundred levels: how fast they go unseen, and whether anything grows meanwhile.
void measureLongRun(Report& report);

}  // namespace bench
