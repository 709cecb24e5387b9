/*
 * Drives objects, scenes, events and timers through simulated frames and compares the order of
 * what happened with an expected list. Components and callbacks append to one shared record, which
 * a test empties before the part it cares about. Plans attached to a witness let a test throw,
 * destroy or change handlers in the middle of a hook, where ordering matters most. Much of the
 * work asked for here is deferred, so the frames run between a request and its check are part of
 * each test.
 */
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "engine/motion/tween.h"
#include "engine/platform/clock.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

using namespace engine;
using support::runFrames;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;
// Empties the record while reading it, so the next expectation sees only what came later.
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

/// Notes each turn in its life, and then does what the test has planned for that turn.
class Witness : public Component {
public:
    explicit Witness(std::string name) : name_(std::move(name)) {}

    std::map<std::string, Action> plans;

    void note(const std::string& turn) {
        // Recorded before the plan runs, so whatever the plan sets off stands after this turn in
        // the list, even if the plan throws.
        calls.push_back(name_ + " " + turn);
        if (plans.contains(turn)) plans[turn]();
    }

private:
    void onWake() override { note("wakes"); }
    void onEnabled() override { note("on"); }
    void onStart() override { note("starts"); }
    void onDisabled() override { note("off"); }
    void onDestroyed() override { note("goes"); }

    std::string name_;
};

// Outside a template the witness wakes and is enabled before this returns, so a plan for those
// turns would be set too late. A plan for "starts" is in time, as starting waits for a frame.
Witness& witness(const std::string& name, const ObjectRef& parent = {}) {
    return Object::create(name, parent)->add<Witness>(name);
}

TEST(Lifecycle, ATemplateIsWholeAndPlacedBeforeItWakesInBuildingOrder) {
    const ObjectRef shelf = Object::create("shelf");
    const auto recipe = [] {
        const ObjectRef root = Object::create("toy");
        Witness& child = witness("child", root);
        // Inactive while the template is built, so it does not wake with the others but at its
        // first activation.
        witness("hidden", root).object().setActive(false);
        root->add<Witness>("root");
        // Can be set after the child was added because waking is held back until the recipe has
        // returned. By then the root's own witness, added last, must be there too.
        child.plans["wakes"] = [root] {
            EXPECT_TRUE(root->component<Witness>());
            EXPECT_EQ(root->path(), "shelf/toy(Clone)");
            EXPECT_EQ(root->position(), Vec3(1, 2, 3));
        };
        return root;
    };

    const ObjectRef toy = instantiate(recipe, {1, 2, 3}, noRotation, shelf);
    EXPECT_THAT(takeCalls(), ElementsAre("child wakes", "child on", "root wakes", "root on"));
    toy->at("hidden").setActive(true);
    EXPECT_THAT(takeCalls(), ElementsAre("hidden wakes", "hidden on"));
    runFrames(2);
    // Starts follow building order, not waking order: hidden woke last but starts second.
    EXPECT_THAT(takeCalls(), ElementsAre("child starts", "hidden starts", "root starts"));
}

TEST(Lifecycle, ATemplateThatFailsLeavesNothingBehind) {
    // Throws after "half" already exists, so there is something to clean up.
    const auto recipe = [] { return ObjectRef(witness("half").object().at("missing")); };
    EXPECT_THROW(instantiate(recipe), MissingObject);
    EXPECT_THROW(instantiate({}), MissingObject);
    runFrames(1);
    EXPECT_EQ(liveObjectCount(), 0);
    // Not even "off" or "goes" is recorded, as the half-built witness never woke.
    EXPECT_THAT(calls, IsEmpty());
}

TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
    struct Phases : Component {
        void onStart() override { calls.push_back("start"); }
        void onFixedStep() override { calls.push_back("step"); }
        void onFrame() override { calls.push_back("frame"); }
        void onAnimate() override { calls.push_back("animate"); }
        void onLateFrame() override { calls.push_back("late"); }
        void onDestroyed() override { calls.push_back("destroy"); }
        Routine work() {
            co_await nextFrame();
            calls.push_back("routine");
            co_await endOfFrame();
            calls.push_back("end");
        }
    };
    // The requests below are made in a different order from the one expected, so the result can
    // come only from the phases of the frame.
    const ObjectRef object = Object::create("phases");
    auto& phases = object->add<Phases>();
    const Poller poller([] { calls.push_back("poll"); });
    clock::after(0, [] { calls.push_back("timer"); });
    phases.startRoutine(phases.work());
    Tween(object).scaleTo(Vec3(2), 0.01f).onComplete([] { calls.push_back("tween"); }).playForward();
    // Takes effect at the end of the frame, so the object still goes through every phase before
    // it.
    object->destroy();
    defineScene("Next", [] { calls.push_back("load"); });
    loadScene("Next");

    // A frame of 0.045 seconds has room for two fixed steps and for the whole 0.01 second tween.
    runFrame(0.045, [] { calls.push_back("draw"); });
    EXPECT_THAT(calls, ElementsAre("poll", "timer", "start", "step", "step", "frame", "routine", "tween", "animate",
                                   "late", "draw", "end", "destroy", "load"));
}

TEST(Lifecycle, DestroyedIsNotFreed) {
    Witness& made = witness("a");
    const Ref<Witness> handle = made;
    // Three ways to keep hold of a component: the handle turns false and throws once it is
    // destroyed, the hold keeps its memory usable, and the callback silently does nothing.
    const auto held = hold(&made);
    const auto skipped = callback(&made, &Witness::note);

    made.object().destroy();
    EXPECT_TRUE(handle) << "until the end of the frame";
    runFrames(1);
    takeCalls();

    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->note("by handle"), MissingObject);
    // The component's memory is still there, but the object it belonged to is gone.
    EXPECT_THROW(held->object(), MissingObject);
    skipped("by callback");
    held->note("still answers");
    EXPECT_THAT(calls, ElementsAre("a still answers"));
}

TEST(Lifecycle, AHookMayFailOrDestroyAnythingWithoutHarmingTheOthers) {
    witness("a").plans["starts"] = [] { throw std::runtime_error("a broke"); };
    Witness &b = witness("b"), &c = witness("c", b.object());
    witness("d");
    b.plans["starts"] = [&] { b.object().destroyNow(); };
    // Runs while b is already being destroyed, so the second request must change nothing.
    c.plans["goes"] = [&] { b.object().destroyNow(); };
    takeCalls();

    runFrames(1);
    // Both are switched off before either goes, parent first. c never starts, because it went
    // before its turn came, while d starts in spite of all this.
    EXPECT_THAT(calls, ElementsAre("a starts", "b starts", "b off", "c off", "b goes", "c goes", "d starts"));
    EXPECT_EQ(support::timesLogged("a broke"), 1);
    EXPECT_EQ(log::errorCount(), 1);
    // Only a and d are left; a failing hook does not cost a its life.
    EXPECT_EQ(liveObjectCount(), 2);
}

TEST(Lifecycle, SeveralRequestsMakeOneLoadThatSparesKeptObjects) {
    defineScene("One", [] { witness("one"); });
    defineScene("Two", [] { witness("two"); });
    witness("kept").object().keepAcrossLoads();
    witness("old");
    runFrames(1);
    takeCalls();

    loadScene("One");
    loadScene("Two");
    // An unknown name is refused at once and leaves the pending request for "Two" in place.
    EXPECT_THROW(loadScene("Three"), std::invalid_argument);
    // The load comes at the end of the first frame, so "two" starts in the second.
    runFrames(2);
    EXPECT_THAT(takeCalls(), ElementsAre("old off", "old goes", "two wakes", "two on", "two starts"));
    EXPECT_EQ(findComponents<Witness>().size(), 2u);

    shutDown();
    // Shutting down takes the kept object as well, and all are switched off before the first one
    // goes.
    EXPECT_THAT(calls, ElementsAre("kept off", "two off", "kept goes", "two goes"));
}

TEST(Lifecycle, SearchesFollowWhatIsActiveAndAlive) {
    Witness& first = witness("first");
    EXPECT_EQ(findComponent<Witness>(), Ref(first));
    Witness& second = witness("second", Object::create("group"));
    first.object().setActive(false);

    EXPECT_EQ(findComponent<Witness>(), Ref(second));
    EXPECT_EQ(findComponent<Witness>(Among::All), Ref(first));
    EXPECT_FALSE(findObject("first"));
    // Destroys the component alone, which is why its object can still be found below.
    second.destroy();
    runFrames(1);
    EXPECT_FALSE(findComponent<Witness>());
    EXPECT_TRUE(findObject("second"));
}

TEST(Event, SkipsHandlersThatWereRemovedAddedMeanwhileOrLostTheirOwner) {
    Event<std::string> event;
    Witness &a = witness("a"), &b = witness("b"), &c = witness("c"), &d = witness("d");
    for (Witness* listener : {&a, &b, &c}) event.add(listener, &Witness::note);
    // Changes the list while it is being called: b is dropped before its turn, and d has to wait
    // for the next call.
    a.plans["first"] = [&] {
        event.remove(&b);
        event.add(&d, &Witness::note);
    };
    c.object().destroyNow();
    takeCalls();

    event("first");
    event("second");
    EXPECT_THAT(calls, ElementsAre("a first", "a second", "d second"));
}

TEST(Clock, TimersRunInOrderInALaterFrameUnlessCancelled) {
    clock::after(1000, [] { calls.push_back("late"); });
    const auto cancelled = clock::after(500, [] { calls.push_back("cancelled"); });
    // Falls due between frames 59 and 60 and so runs in frame 60. The timer it sets there has no
    // delay, yet waits for frame 61.
    clock::after(990, [] { clock::after(0, [] { calls.push_back("chained"); }); });
    Witness& doomed = witness("doomed");
    doomed.invokeAfter(0.5, [] { calls.push_back("invoked"); });
    // Takes the pending "invoked" call with it, unlike the timers set through the clock.
    doomed.object().destroyNow();
    takeCalls();
    EXPECT_TRUE(clock::cancel(cancelled));
    EXPECT_FALSE(clock::cancel(cancelled));

    // Sixty frames make 1000 milliseconds, so nothing is due after 59.
    runFrames(59);
    EXPECT_THAT(calls, IsEmpty());
    runFrames(1);
    EXPECT_THAT(takeCalls(), ElementsAre("late"));
    EXPECT_EQ(clock::unixMillis(), support::startMillis + 1000);
    runFrames(1);
    EXPECT_THAT(calls, ElementsAre("chained"));
}

}  // namespace
