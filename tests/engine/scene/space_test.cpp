/*
 * Checks where objects end up in space, from parented transforms and anchored rectangles to moving
 * triggers. The transform tests read positions straight after each change, without running a
 * frame. The trigger tests let components move themselves in fixed steps and record whom they met,
 * so both the set of contacts and their order can be compared.
 */
#include "engine/platform/clock.h"
#include "engine/render/shapes.h"
#include "engine/scene/collider.h"
#include "support/frames.h"
#include "support/near.h"

using namespace engine;
using support::isNear;
using testing::ElementsAre;

namespace {

TEST(Space, AChildFollowsItsParentAndCanChangeParentsWithoutMoving) {
    const ObjectRef parent = Object::create("parent"), child = Object::create("child", parent);
    child->setLocalPosition({0, 0, 1});
    EXPECT_THAT(child->position(), isNear(0, 0, 1));
    parent->setPosition({10, 0, 0});
    parent->setLocalScale(2);
    parent->lookAt({11, 0, 0});
    // Facing along x, the child's local z of 1 is doubled by the scale and added to the parent's
    // place: 10 + 2 = 12.
    EXPECT_THAT(child->position(), isNear(12, 0, 0));
    EXPECT_THAT(toAngles(child->rotation()), isNear(0, 90, 0));
    // Would make the parent a child of its own child.
    EXPECT_THROW(parent->setParent(child), std::invalid_argument);

    child->setParentKeepingPlace({});
    // Without a parent the local values are the world values, so place, turn and scale are all
    // taken over.
    EXPECT_THAT(child->localPosition(), isNear(12, 0, 0));
    EXPECT_THAT(child->localScale(), isNear(2, 2, 2));
    EXPECT_THAT(child->forward(), isNear(1, 0, 0));
    EXPECT_THAT(toAngles(fromAngles({-30, 120, 45})), isNear(-30, 120, 45));
}

TEST(Space, RectanglesHangFromTheirAnchorsWhateverTheDepthScale) {
    const ObjectRef page = Object::create("page", {}, {.size = {1000, 2000}});
    const ObjectRef panel = Object::create("panel", page, Anchoring::stretched({100, 0}));
    // Hangs by its own top right corner from that of the panel, 10 to the left and 20 down.
    const ObjectRef corner = Object::create("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 50}});
    // A depth scale of 0 has no inverse, yet the conversion to local space below must still give
    // finite numbers.
    panel->setLocalScale({1, 1, 0});
    // 100 is taken off at both sides: 1000 - 200 = 800. The panel's corner is at (400, 1000),
    // which puts the hanging one at (390, 980).
    EXPECT_EQ(panel->size(), Vec2(800, 2000));
    EXPECT_THAT(corner->position(), isNear(390, 980, 0));
    EXPECT_THAT(corner->toLocal({380, 970, 0}), isNear(-10, -10, 0));

    corner->setLocalPosition({0, 0, 0});
    // The position set above is kept as a distance from the anchor, so when the panel grows to
    // 1000 its right edge, and the corner with it, moves by 100.
    page->setSize({1200, 2000});
    EXPECT_THAT(corner->position(), isNear(100, 0, 0));
}

TEST(Space, ReadsHtmlColours) {
    EXPECT_EQ(Color::parse("#f8dd48"), Color::hex(0xF8DD48));
    // The short form doubles each digit, and the fourth one is alpha.
    EXPECT_EQ(Color::parse("#F000"), Color::hex(0xFF0000, 0));
    // In the last one every pair is a sign and a digit, which a lenient number parser would
    // accept.
    for (const char* wrong : {"", "#", "#12345", "#GG0000", "FFFFFF", "#+1+1+1"})
        EXPECT_FALSE(Color::parse(wrong)) << wrong;
}

struct Mover : Component {
    Vec3 velocity{0};
    std::vector<std::string> met;

    void onFixedStep() override { object().setPosition(object().position() + velocity * clock::frameTime()); }
    void onTrigger(Collider& other) override { met.push_back(other.object().name); }
};

Mover& mover(const std::string& name, Vec3 position, Vec3 velocity) {
    auto& moving = Object::create(name)->add<Mover>();
    moving.object().setPosition(position);
    moving.velocity = velocity;
    return moving;
}

Mover& ball(Vec3 position, Vec3 velocity) {
    Mover& moving = mover("ball", position, velocity);
    moving.object().add<SphereTrigger>(0.1f);
    return moving;
}

Mover& blade(const std::string& name, Vec3 position, Vec3 velocity = Vec3{0}) {
    Mover& moving = mover(name, position, velocity);
    moving.object().add<MeshCollider>(share(shapes::box({1, 1, 0.01f})));
    return moving;
}

TEST(Triggers, AFastBallMeetsThinBladesNearestFirstAndMissesWhatItDoesNotTouch) {
    // Created before the nearer blade, so the order of meeting cannot come from the order of
    // creation.
    blade("far", {0, 0, 7});
    Mover& near = blade("near", {0, 0, 3});
    // Half the blade's width plus the ball's radius is 0.6, so an offset of 0.59 touches and 0.61
    // misses.
    blade("grazed", {0.59f, 0, 15});
    blade("beside", {0.61f, 0, 5});
    blade("off", {0, 0, 4}).object().get<MeshCollider>().setEnabled(false);
    // Covers several units in a step, far more than a blade's thickness of 0.01, so testing end
    // positions alone would miss the blades.
    Mover& fast = ball({0, 0, 0}, {0, 0, 500});
    support::runSeconds(0.2);
    EXPECT_THAT(fast.met, ElementsAre("near", "far", "grazed"));
    EXPECT_THAT(near.met, ElementsAre("ball"));
}

TEST(Triggers, AFastBladeMeetsAStillBallAndALongContactCountsOnce) {
    Mover& still = ball({0, 0, 0}, {0, 0, 0});
    blade("rushing", {0, 0, 25}, {0, 0, -500});
    // Within the ball's radius of 0.1 from the start and through every step, but reported once.
    // The rushing blade needs 25 / 500 = 0.05 seconds to arrive and so comes second.
    blade("resting", {0, 0, 0.05f});
    support::runSeconds(0.2);
    EXPECT_THAT(still.met, ElementsAre("resting", "rushing"));
}

}  // namespace
