#pragma once

#include <optional>

#include "engine/scene/routine.h"

namespace engine {

/// Runs the routines that components start. Only the engine itself uses it.
class Routines {
public:
    static void start(const Routine& routine, Component& owner);
    static void stop(const Routine& routine);
    static void stopAllOf(const Component& owner);
    /// Ends the routines whose component is going, or whose object is no longer active.
    static void endStranded();

    /// Resumes those whose wait of this kind is over.
    static void resume(Wait::For phase);

private:
    static bool canRunOn(const Ref<Component>& owner);
    static void advance(Routine::State& routine);
    static std::optional<Wait> runToWait(Routine::State& routine, const Routine::State& outermost);
};

}  // namespace engine
