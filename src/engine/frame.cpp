/*
 * Runs one frame as a fixed order of stages: input and timers, then the steps and hooks of the
 * world, layout, drawing, and last the removal of objects and the change of scene. Later stages
 * see what earlier ones did, so layout comes after the hooks that may move things, and doomed
 * objects go only after drawing.
 */
#include "engine/frame.h"

#include <map>

#include "engine/motion/tween.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

/// Never destroyed, because a static object may own a poller.
std::map<int, std::shared_ptr<Action>>& pollers() {
    static auto* byId = new std::map<int, std::shared_ptr<Action>>;
    return *byId;
}

void runPollers() {
    // A poller may end itself or another, so look each one up afresh.
    for (auto next = pollers().begin(); next != pollers().end();) {
        // Copies the shared_ptr, which keeps the action alive if it ends its own poller.
        const auto [id, poll] = *next;
        guarded(*poll);
        next = pollers().upper_bound(id);
    }
}

void runFixedSteps(double seconds) {
    static double owed = 0;
    clock::setFrameTime(fixedStepSeconds);
    // What is left over waits for the next frame: with steps of 0.02, a frame of 0.05 runs two and
    // owes 0.01. The 1e-9 keeps rounding errors from putting off a step that is due.
    for (owed += seconds; owed >= fixedStepSeconds - 1e-9; owed -= fixedStepSeconds) {
        World::get().run(World::Hook::FixedStep);
        sweepTriggers();
    }
    clock::setFrameTime(seconds);
}

}  // namespace

void runFrame(double seconds, const Action& draw) {
    World& world = World::get();
    clock::beginFrame(seconds);
    input::beginFrame();
    runPollers();
    dispatchPointers();
    clock::runDueTimers();
    world.runStarts();
    runFixedSteps(seconds);
    world.run(World::Hook::Frame);
    Routines::resume(Wait::For::Frame);
    Tween::advanceAll();
    world.run(World::Hook::Animate);
    world.run(World::Hook::LateFrame);
    layOutAll();
    if (draw) guarded(draw);
    Routines::resume(Wait::For::EndOfFrame);
    world.destroyDoomed();
    changeScene();
    world.sweep();
}

void notifyPause(bool paused) { World::get().notifyPause(paused); }

void shutDown() {
    World::get().destroyScene(/*keptObjectsToo=*/true);
    World::get().sweep();
}

Poller::Poller(Action poll) {
    // Numbers are not used again, so pollers run in the order they were made.
    static int lastId = 0;
    id_ = ++lastId;
    pollers().emplace(id_, std::make_shared<Action>(std::move(poll)));
}

Poller::~Poller() { pollers().erase(id_); }

}  // namespace engine
