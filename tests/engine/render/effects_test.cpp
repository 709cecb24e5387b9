/*
 * Runs particle systems and trails for set stretches of game time, then counts their particles or
 * looks at the quads they paint. Recorder stands in for the renderer and keeps just the quads'
 * corners, dropping sprites, blending and clips.
 */
#include <gtest/gtest.h>

#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::runSeconds;

struct Recorder final : DrawList {
    std::vector<Quad> quads;

    void add(const SpriteRef&, const Quad& quad, Blend) override { quads.push_back(quad); }
    void pushClip(Rect) override {}
    void popClip() override {}
};

std::vector<Quad> painted(Effect& effect, float opacity = 1) {
    Recorder recorder;
    effect.paint(recorder, opacity);
    return recorder.quads;
}

TEST(Particles, EmitForTheirDurationAndLeaveTheSharedChanceAlone) {
    Generator untouched = chance();
    auto& system = Object::create("sparks")->add<ParticleSystem>();
    system.bursts = {{0, 5}, {0.5f, 7}};
    system.rate = 10.5f;
    system.lifetime = 2;

    runSeconds(0.25);
    // At a rate of 10.5 a quarter of a second gives 2.6 particles, of which 2 are whole.
    EXPECT_EQ(system.particleCount(), 5 + 2);
    runSeconds(1.5);
    // After 1.75 seconds the rate alone would have given 18, so 10 shows that emission ended after
    // about one second. The lifetime of 2 keeps all of them alive until here.
    EXPECT_EQ(system.particleCount(), 5 + 7 + 10);
    runSeconds(1.5);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(chance().bits(), untouched.bits());
}

TEST(Particles, PlayAndStopTogetherWithThoseBelow) {
    auto& parent = Object::create("glow")->add<ParticleSystem>();
    auto& child = Object::create("sparks", parent.object())->add<ParticleSystem>();
    child.loops = true;
    child.bursts = {{0, 1}};
    child.lifetime = 10;

    runSeconds(2.5);
    parent.stop();
    runSeconds(2);
    // The loops began at 0, 1 and 2 seconds with one particle each. Stopping adds none and removes
    // none; playing starts over with a new burst.
    EXPECT_EQ(child.particleCount(), 3);
    parent.play();
    runSeconds(0.1);
    EXPECT_EQ(child.particleCount(), 4);
    parent.object().setActive(false);
    EXPECT_FALSE(child.isPlaying());
}

TEST(Particles, FollowTheirObjectOrStayBehind) {
    for (bool follows : {true, false}) {
        auto& system = Object::create("smoke")->add<ParticleSystem>();
        system.bursts = {{0, 1}};
        system.speed = 0;
        system.followsObject = follows;
        runSeconds(0.1);
        system.object().setPosition({50, 0, 0});
        EXPECT_NEAR(painted(system).at(0)[0].position.x, follows ? 50 : 0, 0.2f);
    }
}

TEST(Trail, SpansItsTimeAndVanishesWhenTheObjectRests) {
    auto& trail = Object::create("Trail")->add<TrailRenderer>();
    trail.time = 0.25f;
    trail.colorGradient.alphas = {{0, 1}, {1, 0}};
    for (int x = 1; x <= 60; ++x) {
        trail.object().setPosition({x, 0, 0});
        support::runFrames(1);
    }

    const std::vector<Quad> quads = painted(trail, 0.5f);
    ASSERT_FALSE(quads.empty());
    EXPECT_NEAR(quads.front()[0].position.x, 60, 0.01f);
    EXPECT_NEAR(quads.front()[0].color.a, 0.5f, 0.01f);
    // The object moves one unit a frame, so 0.25 seconds are 15 frames and the tail is at 60 - 15
    // = 45. The head's alpha is the gradient's 1 times the opacity of 0.5.
    EXPECT_NEAR(quads.back()[3].position.x, 45, 0.01f);
    EXPECT_NEAR(quads.back()[3].color.a, 0, 0.01f);

    runSeconds(0.3);
    EXPECT_TRUE(painted(trail).empty());
}

}  // namespace
}  // namespace engine
