/*
 * Exercises the small helpers that scene code builds on: singletons, coroutines, object lookup,
 * vector and colour arithmetic, curved flights and delayed destruction. The tests create objects
 * in an otherwise empty scene, let frames pass and then look at what moved, was logged or
 * disappeared. Moving helpers advance by speed times frame length, so tests that list exact steps
 * first run one frame of 0.25 seconds to fix that length. Counting live objects shows whether a
 * helper has cleaned up after itself.
 */
#include "core/scene/adv_math.h"
#include "core/scene/delay_destroyer.h"
#include "core/scene/object_utility.h"
#include "core/scene/simple_coroutine.h"
#include "core/scene/singleton.h"
#include "core/scene/vector_extensions.h"
#include "engine/frame.h"
#include "engine/motion/animator.h"
#include "game/stage/combo.h"
#include "support/frames.h"
#include "support/near.h"

using engine::Object;
using engine::ObjectRef;
using engine::Vec3;
using support::isNear;
using support::runFrames;
using support::runSeconds;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

TEST(Singleton, TheFirstOutlivesLoadsAndLaterOnesGo) {
    struct Service : Singleton<Service> {
        int inits = 0;
        void OnInit() override { ++inits; }
    };
    // Loading the scene creates another service each time, so the second load brings a rival for
    // the instance that survived the first.
    engine::defineScene("Scene", [] { Object::create("service")->add<Service>(); });
    engine::loadScene("Scene");
    runFrames(1);
    const auto first = Service::Instance;
    engine::loadScene("Scene");
    // Gives the newcomer a frame in which to find the place taken and go. One live object and one
    // OnInit call show that it did.
    runFrames(1);
    EXPECT_EQ(Service::Instance, first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(engine::liveObjectCount(), 1);
}

TEST(SimpleCoroutine, MovesAtItsSpeedEndsExactlyAndClearsItselfAway) {
    engine::runFrame(0.25);
    std::vector<float> rising, turning, still;
    int finished = 0;
    const auto into = [](std::vector<float>& values) { return [&](float value) { values.push_back(value); }; };
    const auto count = [&] { ++finished; };
    // At speed 4 a frame of 0.25 seconds moves by 1: 1, 2, then 2.5 and not 3, because the last
    // step stops at the target.
    SimpleCoroutine::Create().MoveTowards(0.f, 2.5f, into(rising), count, 4);
    // A frame turns by 60 * 0.25 = 15 degrees. The short way from 350 to 10 leads up through 365;
    // the next step would pass 370, so the target is reported as given, 10.
    SimpleCoroutine::Create().MoveTowardsAngle(350, 10, into(turning), count, 60);
    // Start and target are equal, so no value is reported, yet the finishing callback still runs.
    SimpleCoroutine::Create().MoveTowards(3.f, 3.f, into(still), count, 1);
    EXPECT_THAT(rising, ElementsAre(1)) << "the first step is taken at once";

    for (int i = 0; i < 4; ++i) engine::runFrame(0.25);
    EXPECT_THAT(rising, ElementsAre(1, 2, 2.5));
    EXPECT_THAT(turning, ElementsAre(365, 10));
    EXPECT_THAT(still, ElementsAre());
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(engine::liveObjectCount(), 0);
}

TEST(SimpleCoroutine, RunsASequenceWithPausesAndLeavesABorrowedObject) {
    const ObjectRef host = Object::create("host");
    std::string order;
    // The first step ends at 0.5 seconds and a pause of 1 second follows. The second step's
    // condition holds from the start, so at 1.4 seconds only the pause can be keeping "b" back.
    SimpleCoroutine::Create(host).Coroutine(SimpleCoroutine::MergeSequence(
        {SimpleCoroutine::DelayEnumerator(0.5f, [&] { order += 'a'; }),
         SimpleCoroutine::WaitUntilEnumerator([] { return true; }, [&] { order += 'b'; })},
        [&] { order += '.'; }, 1));
    runSeconds(1.4);
    EXPECT_EQ(order, "a");
    runSeconds(1.2);
    EXPECT_EQ(order, "ab.");
    // On a borrowed object only the coroutine component is removed; the host itself stays.
    EXPECT_FALSE(host->component<SimpleCoroutine>());

    SimpleCoroutine::Create().CallCoroutineForEveryFrame({}, {});
    EXPECT_EQ(support::timesLogged("Terminate Action important to Call this Coroutine"), 1);
}

TEST(ObjectUtility, SwitchesEveryObjectUpToAMissingOne) {
    const ObjectRef on = Object::create("on"), off = Object::create("off"), beyond = Object::create("beyond");
    GameObjectUtility::SetActive(false, {off, beyond});
    // The null entry ends the walk with a log line: the two objects before it are switched on, the
    // one after it keeps its state.
    GameObjectUtility::SetActive(true, {on, off, nullptr, beyond});
    EXPECT_TRUE(off->isActive());
    EXPECT_FALSE(beyond->isActive());
    EXPECT_EQ(support::timesLogged("传入的可变对象为空"), 1);
}

TEST(ObjectUtility, FindsDeepChildrenAndReportsWhatIsMissingWithoutRaising) {
    const ObjectRef root = Object::create("root"), branch = TransfromUtility::CreateChild(root);
    auto& leaf = TransfromUtility::CreateChild(branch, "leaf")->add<SimpleCoroutine>();
    EXPECT_EQ(TransfromUtility::GetChild<SimpleCoroutine>(root, "leaf"), engine::Ref(leaf));
    EXPECT_EQ(TransfromUtility::GetPath(leaf.object()), "root/child/leaf");
    // The path starts with the given ancestor itself, not with the child below it.
    EXPECT_EQ(TransfromUtility::GetTransformPath({leaf.object()}, {branch}), "child/leaf");

    EXPECT_FALSE(TransfromUtility::GetChild<SimpleCoroutine>(root, "twig"));
    EXPECT_FALSE(TransfromUtility::GetChild(root, ""));
    EXPECT_FALSE(GameObjectUtility::LoadEmptyGameObject(root, "name", root, ""));
    GameObjectUtility::SetGameObjectLocalScale({}, 1, 1, 1);
    // One message for each of the four failed calls above, in their order.
    EXPECT_THAT(support::logLines(), ElementsAre("递归查找对象为空。获取失败", "子物体名字不能为空",
                                                 "传入的标签为空，无法设置", "go 对象为空，无法设置位置"));
}

TEST(ObjectUtility, TurnsTowardsADirectionByALinearBlendOfRotations) {
    const ObjectRef object = Object::create("object");
    const Vec3 behind = engine::fromAngles({0, 170, 0}) * engine::forwardAxis;
    // A blend of the rotations' components turns 35.8 degrees of the 170 at a quarter; an even turn would make 42.5.
    TransfromUtility::LookAtTarget(behind, object, 0.25f);
    EXPECT_NEAR(engine::toAngles(object->rotation()).y, 35.76f, 0.05f);
    TransfromUtility::LookToTarget(Vec3(0), object, 1);
    EXPECT_NEAR(engine::toAngles(object->rotation()).y, 35.76f, 0.05f) << "no direction, no turn";
    TransfromUtility::LookToTarget(behind, object, 1);
    EXPECT_NEAR(engine::toAngles(object->rotation()).y, 170, 0.05f);

    std::vector<float> turns;
    engine::runFrame(0.25);
    // For rotations the speed advances a fraction from 0 to 1, and blending starts from the
    // original rotation each time: a quarter gives 35.76 degrees, a half gives 85.
    SimpleCoroutine::Create().MoveTowards(
        engine::noRotation, engine::fromAngles({0, 170, 0}),
        [&](engine::Quat turn) { turns.push_back(engine::toAngles(turn).y); }, {}, 1);
    engine::runFrame(0.25);
    EXPECT_THAT(turns, ElementsAre(FloatNear(35.76f, 0.05f), FloatNear(85, 0.05f)));
}

TEST(VectorExtensions, FindsTheNearestPointOfASegment) {
    const struct {
        Vec3 point;
        float nearestX, distance;
        bool isEnd;
    } cases[] = {{{2, 1, 0}, 1, 1.41421f, true}, {{0.5f, 1, 0}, 0.5f, 1, false}, {{0, 3, 0}, 0, 3, true}};
    for (const auto& expected : cases) {
        float distance = 0;
        bool isEnd = false;
        EXPECT_THAT(VectorExtensions::GetNearestPointToVector({1, 0, 0}, expected.point, &distance, &isEnd),
                    isNear(expected.nearestX, 0, 0));
        EXPECT_THAT(distance, FloatNear(expected.distance, 1e-4f));
        EXPECT_EQ(isEnd, expected.isEnd);
    }
}

TEST(VectorExtensions, ColoursSurviveTheirDigitsAndEquationsGiveTheirRoots) {
    EXPECT_EQ(ColorUtilit::ColorToHex(ColorUtilit::HexToColor("A36A4280")), "A36A4280");
    EXPECT_EQ(ColorUtilit::ColorToHex(ColorUtilit::HexToColor("")), "FFFFFFFF");
    float s1 = 0, s2 = 0;
    // The discriminant is 4 + 96 = 100, so the roots are (2 + 10) / 4 = 3 and (2 - 10) / 4 = -2,
    // larger first. The next equation has -4 and throws.
    AdvMath::SolveQuadratic(2, -2, -12, s1, s2);
    EXPECT_EQ(std::pair(s1, s2), std::pair(3.f, -2.f));
    EXPECT_THROW(AdvMath::SolveQuadratic(1, 0, 1, s1, s2), NoSolutionException);
    EXPECT_FLOAT_EQ(AdvMath::InverseEaseOut(AdvMath::EaseOut(0.25f)), 0.25f);
}

TEST(BezierMove, AFlightFollowsItsCurveAndANewOneDropsTheOldCallback) {
    const ObjectRef icon = Object::create("icon");
    auto& combo = icon->add<Combo>();
    combo._bezierMove = icon->add<BezierMove>();
    std::string arrivals;
    combo.StartAnimation(1, {0, 0, 0}, {0, 0, 0}, {5, 5, 0}, [&] { arrivals += "old"; });
    // The second flight takes over while the first is still under way, and the first one's
    // callback must never run.
    combo.StartAnimation(1, {0, 0, 0}, {0, 100, 0}, {100, 100, 0}, [&] { arrivals += "new"; });

    runSeconds(0.7);
    // On a quadratic curve at t = 0.7, x is 100 * 0.49 = 49 and y is 100 * (0.42 + 0.49) = 91. The
    // tolerance leaves room for frame steps.
    EXPECT_LT(glm::distance(icon->position(), Vec3(49, 91, 0)), 2);
    runSeconds(0.35);
    EXPECT_EQ(arrivals, "new");
    EXPECT_THAT(icon->position(), isNear(100, 100, 0));
}

TEST(DelayDestroyer, WaitsForTheAnimatorsStateAtItsSpeed) {
    const ObjectRef effect = Object::create("effect");
    auto& destroyer = effect->add<DelayDestroyer>();
    destroyer._type = DelayDestroyer::Type::Animator;
    // A clip of 2 seconds played at speed 4 lasts 0.5 seconds, so the object must live at 0.45 and
    // be gone at 0.55.
    destroyer._anim = effect->add<engine::Animator>().addState(engine::Clip("Fade", 2), 4);
    runSeconds(0.45);
    EXPECT_TRUE(effect);
    runSeconds(0.1);
    // The reference turns false once its object is destroyed, although the test still holds it.
    EXPECT_FALSE(effect);
}

}  // namespace
