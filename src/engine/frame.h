#pragma once

#include "engine/action.h"

namespace engine {

inline constexpr double fixedStepSeconds = 0.02;

/// Runs one frame that stands for `seconds` of play, in this order: input and outside messages, timers, starts, fixed
/// steps, updates, routines, tweens and animators, late updates, layouts, `draw`, end-of-frame waits, destruction,
/// scene change.
void runFrame(double seconds, const Action& draw = {});

/// Tells every running component that the program went to the background (true) or came back (false).
void notifyPause(bool paused);

/// Destroys every object, kept ones too, so that components can settle their affairs before the program ends.
void shutDown();

/// While it lives, its action runs at the start of every frame. Sockets and other outside sources deliver here.
class Poller {
public:
    explicit Poller(Action poll);
    ~Poller();
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

private:
    int id_;
};

}  // namespace engine
