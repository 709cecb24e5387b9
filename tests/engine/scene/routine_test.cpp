/*
 * Runs coroutines owned by components and counts how far they get, frame by frame. A routine's
 * body does not begin until it is started or awaited, and then runs at once to its first wait. The
 * tests stop, restart, nest, break and orphan routines, and read the counter to see which part
 * still ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/frames.h"

using namespace engine;
using support::runFrames;

namespace {

struct Counter : Component {
    int count = 0;

    // The unnamed pointer is copied into the coroutine's frame and lives as long as that does, so
    // its use count tells when the frame is freed.
    Routine countUp(int steps, double pause, std::shared_ptr<int> /*luggage*/ = {}) {
        for (int i = 0; i < steps; ++i) {
            ++count;
            co_await seconds(pause);
        }
    }
    Routine around(Routine inner) {
        co_await inner;
        count += 100;
    }
};

// The action is taken by value, so the coroutine keeps its own copy across the wait after the
// caller's temporary is gone.
Routine call(Action action) {
    co_await nextFrame();
    action();
}

Counter& counter() { return Object::create("counter")->add<Counter>(); }

TEST(Routine, RunsToItsFirstWaitAtOnceAndGoesOnFromWhereItWasStopped) {
    Counter& owner = counter();
    const Routine routine = owner.startRoutine(owner.countUp(9, 0.1f));
    EXPECT_EQ(owner.count, 1);
    runFrames(5);
    EXPECT_EQ(owner.count, 1);
    // Six frames of a sixtieth of a second make up the pause of 0.1 seconds.
    runFrames(1);
    EXPECT_EQ(owner.count, 2);

    owner.stopRoutine(routine);
    runFrames(30);
    EXPECT_EQ(owner.count, 2);
    owner.startRoutine(routine);
    EXPECT_EQ(owner.count, 3) << "without waiting first";
    runFrames(6);
    EXPECT_EQ(owner.count, 4);
}

TEST(Routine, EndsWithItsObjectsActivityAndLetsGoOfItsArguments) {
    Counter& owner = counter();
    const auto luggage = std::make_shared<int>();
    const Routine routine = owner.startRoutine(owner.countUp(9, 0, luggage));

    owner.object().setActive(false);
    // The routine's copy is gone although its handle is still held here.
    EXPECT_EQ(luggage.use_count(), 1);
    // Refused with a logged error, as the object is inactive; the count stays at 1.
    owner.startRoutine(owner.countUp(9, 0));
    EXPECT_EQ(log::errorCount(), 1);
    owner.object().setActive(true);
    runFrames(3);
    EXPECT_EQ(owner.count, 1);
    EXPECT_FALSE(routine.isRunning());
}

TEST(Routine, GoesOnInTheFrameInWhichTheInnerOneEnds) {
    Counter& owner = counter();
    owner.startRoutine(owner.around(owner.countUp(2, 0)));
    EXPECT_EQ(owner.count, 1);
    runFrames(2);
    // The inner one counts at the start and in frame 1, then ends in frame 2, where the outer one
    // adds its 100 at once: 2 + 100.
    EXPECT_EQ(owner.count, 102);
}

TEST(Routine, DoesNotGoOnAfterAnInnerOneFailedOrEndedItsObject) {
    Counter &failing = counter(), &vanishing = counter();
    // Keeps the count readable after the object is destroyed.
    const auto held = hold(&vanishing);
    failing.startRoutine(failing.around(call([] { throw std::runtime_error("inner broke"); })));
    vanishing.startRoutine(vanishing.around(call([&] { vanishing.object().destroyNow(); })));
    runFrames(3);
    EXPECT_EQ(failing.count, 0);
    EXPECT_EQ(held->count, 0);
    EXPECT_EQ(support::timesLogged("inner broke"), 1);
}

TEST(Routine, NeverResumesAMemberOfADestroyedComponent) {
    Counter &runner = counter(), &other = counter();
    const auto held = hold(&other);
    runner.startRoutine(runner.around(other.countUp(9, 0)));
    other.object().destroyNow();
    runFrames(3);
    EXPECT_EQ(held->count, 1);
    // The inner routine ends with its own component, but the runner is alive and goes on: 0 + 100.
    EXPECT_EQ(runner.count, 100);
}

}  // namespace
