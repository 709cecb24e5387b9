/*
 * Runs tweens, clips, animators and armatures for a set time and checks the pose they leave. Most
 * motions are linear, so the expected position or scale follows directly from the time run.
 * `runSeconds` moves the engine on, and checks made without it show what takes effect at once.
 */
#include "engine/motion/animator.h"
#include "engine/motion/armature.h"
#include "engine/motion/tween.h"
#include "support/frames.h"
#include "support/near.h"

using namespace engine;
using support::isNear;
using support::runSeconds;

namespace {

/// Slides along x from 0 to 10.
Clip slide(const std::string& name, float seconds, Clip::Repeat repeat = Clip::Repeat::Once) {
    // The empty path moves the object that plays the clip. At time t, x is 10 * t / seconds.
    return Clip(name, seconds, repeat).move("", {{0, Vec3(0)}, {seconds, {10, 0, 0}, Ease::Linear}});
}

TEST(Tween, PlaysItsStepsInTurnBackwardsAndAgainFromTheSameStart) {
    const ObjectRef box = Object::create("box");
    int completions = 0;
    Tween pulse = Tween(box).scaleTo(Vec3(3), 1, Ease::Linear).scaleTo(Vec3(2), 1, Ease::Linear);
    pulse.onComplete([&] { ++completions; });
    runSeconds(1);
    EXPECT_THAT(box->localScale(), isNear(1, 1, 1)) << "paused until played";

    pulse.playForward();
    runSeconds(1.5);
    // The first step takes 1 s to reach 3; half of the second brings the scale halfway from 3 to
    // 2.
    EXPECT_THAT(box->localScale(), isNear(2.5, 2.5, 2.5));
    pulse.restart();
    // No frame has run since, so `restart` itself must put the first scale back.
    EXPECT_THAT(box->localScale(), isNear(1, 1, 1));
    runSeconds(3);
    EXPECT_THAT(box->localScale(), isNear(2, 2, 2));

    pulse.playBackward();
    runSeconds(3);
    EXPECT_THAT(box->localScale(), isNear(1, 1, 1));
    // Only the run after `restart` reached the end. The first was cut short, and arriving at the
    // start backwards does not count.
    EXPECT_EQ(completions, 1);
}

TEST(Tween, StopsQuietlyWhenKilledOrWhenItsObjectGoes) {
    const ObjectRef stays = Object::create("stays"), goes = Object::create("goes");
    Tween killed = Tween(stays).moveTo({10, 0, 0}, 1, Ease::Linear);
    killed.playForward();
    Tween(goes).moveTo({10, 0, 0}, 1).playForward();
    runSeconds(0.5);
    killed.kill();
    // Restarting a killed tween does nothing, so the box stays at 5, where it was after half its
    // second.
    killed.restart();
    goes->destroy();
    runSeconds(1);
    EXPECT_THAT(stays->position(), isNear(5, 0, 0));
    EXPECT_EQ(log::errorCount(), 0);
}

TEST(Clip, HoldsItsLastPoseUnlessItLoops) {
    const ObjectRef box = Object::create("box");
    auto& player = box->add<ClipPlayer>();
    player.clips = {slide("once", 1), slide("loop", 1, Clip::Repeat::Loop)};
    player.play("once");
    runSeconds(1.5);
    EXPECT_THAT(box->position(), isNear(10, 0, 0));
    EXPECT_FALSE(player.isPlaying());
    player.play("loop");
    runSeconds(1.5);
    // The second round is half done, so x is 5 and not the 10 that a held pose would give.
    EXPECT_THAT(box->position(), isNear(5, 0, 0));
    EXPECT_THROW(player.play("other"), std::invalid_argument);
}

TEST(Animator, FollowsFlagsUsesUpTriggersAndStartsOverWhenReactivated) {
    const ObjectRef box = Object::create("box");
    auto& animator = box->add<Animator>();
    // At speed 2 the two-second slide takes one second, so half a second brings `normalizedTime`
    // to 0.5.
    animator.addState(Clip("Shut", 0)).addState(slide("Opening", 2), 2).addState(Clip("Open", 1));
    // A transition without a condition is taken when its state's clip has ended.
    animator.addTransition({"Shut", "Opening", "isOpen"}).addTransition({"Opening", "Open"});
    // The empty source lets this one start from whichever state is current; below it leaves
    // "Open".
    animator.addTransition({"", "Shut", "Locked"});
    const auto isIn = [&](const char* state) { return animator.currentState().nameHash == Animator::hashOf(state); };

    animator.setTrigger("isOpen");
    runSeconds(0.5);
    EXPECT_TRUE(isIn("Opening"));
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5, 1e-3);
    runSeconds(0.6);
    EXPECT_TRUE(isIn("Open"));
    // "Open" moves nothing, so the box keeps the position where the slide ended.
    EXPECT_THAT(box->position(), isNear(10, 0, 0));

    animator.setFlag("Locked", true);
    runSeconds(0.1);
    animator.setFlag("Locked", false);
    runSeconds(0.1);
    // With the lock gone, a trigger still set would open it again.
    EXPECT_TRUE(isIn("Shut")) << "the trigger was used up";

    animator.play("Open");
    box->setActive(false);
    box->setActive(true);
    // Reactivating returns to the first state added, without a frame in between.
    EXPECT_TRUE(isIn("Shut"));
}

TEST(Armature, ABoneCarriesThoseBelowItForAsManyPlaysAsAsked) {
    auto& armature = Object::create("figure")->add<Armature>();
    armature.addBone("arm");
    const Object& hand = armature.addBone("arm/hand", {2, 0});
    // The hand lies 2 along x from the arm, so turning the arm swings it on a circle of radius 2.
    armature.addAnimation(Clip("wave", 1).turn("arm", forwardAxis, {{0, 0}, {1, 180, Ease::Linear}}), 2);
    armature.timeScale = 2;
    armature.play();
    runSeconds(0.75);
    // Double speed makes 1.5 s of animation: one whole play and half of the second, so the arm is
    // at 90 degrees.
    EXPECT_THAT(hand.position(), isNear(0, 2, 0));
    runSeconds(0.5);
    EXPECT_FALSE(armature.isPlaying());
    // Both plays end after 1 s of running time, and the last pose, 180 degrees, is kept.
    EXPECT_THAT(hand.position(), isNear(-2, 0, 0));
}

TEST(Gradient, BlendsColourAndAlphaApartAndStepsBetweenKeysOfOneTime) {
    // Both alpha keys lie at 0.5, so there is no span to blend over: alpha is 1 before them and
    // 0.5 after, while red climbs evenly.
    const Gradient gradient{{{0, {0, 0, 0}}, {1, {1, 0, 0}}}, {{0.5f, 1}, {0.5f, 0.5f}}};
    EXPECT_EQ(gradient.evaluate(0.25f), (Color{0.25f, 0, 0, 1}));
    EXPECT_EQ(gradient.evaluate(0.75f), (Color{0.75f, 0, 0, 0.5f}));
}

}  // namespace
