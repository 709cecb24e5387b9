/*
 * Puts small scene components on bare objects, runs frames and checks the sizes, positions,
 * offsets and pixels that result. Settings are made either before the object is switched on or
 * before the next frame, since that is when the components act on them. Expected values come from
 * simple ratios of the sizes given in each test.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "game/fx/background_gradient.h"
#include "game/fx/decorations.h"
#include "game/fx/fitting.h"
#include "support/frames.h"
#include "support/near.h"

using namespace engine;
using support::isNear;
using support::runFrames;

namespace {

// One pixel is enough, as the tests use only the size the sprite claims.
SpriteRef blankSprite(Vec2 size) { return Sprite::fromBitmap("blank", Bitmap::filled({1, 1}, {}), size); }

TEST(SceneComponents, TheGradientRunsUpTheScreenUntilAKeyTurnsIt) {
    // Fixes the screen at 18 by 32, which makes (17, 31) the top right pixel and (0, 0) the bottom
    // left.
    screen::fitInto({18, 32});
    const ObjectRef background = Object::create("background");
    auto& image = background->add<Image>();
    const auto& gradient = background->add<BgGradientMult>();
    runFrames(1);
    EXPECT_EQ(image.sprite->name(), "GradientBg");
    EXPECT_EQ(image.sprite->pixels(1).at(17, 31).r, 1);
    EXPECT_LT(image.sprite->pixels(1).at(0, 0).r, 0.02f);
    // A place outside 0 to 1 gives the default colour instead of the nearest end.
    EXPECT_EQ(gradient.GetColorByCurve(1.5f), Color{});
    // A smoothstep falling from 1 to 0 gives 1 - (3 * 0.0625 - 2 * 0.015625) = 0.844 here; a
    // straight fall would give 0.75.
    EXPECT_NEAR(gradient.GetColorByCurve(0.25f).r, 0.844f, 1e-3f) << "eased, not straight";

    input::post(input::Key{"3"});
    runFrames(1);
    // The bright and dark corners have changed places.
    EXPECT_EQ(image.sprite->pixels(1).at(0, 0).r, 1);
    EXPECT_LT(image.sprite->pixels(1).at(17, 31).r, 0.02f);
}

TEST(SceneComponents, AnImageCoversItsFrameAndFollowsItWhenAsked) {
    const ObjectRef frame = Object::create("frame", {}, {.size = {100, 200}});
    auto& fill = frame->add<AspectFillImage>();
    fill._image = Object::create("picture", frame, Anchoring::stretched())->add<Image>();
    fill._image->sprite = blankSprite({20, 10});
    runFrames(4);
    // Covering takes the larger of 100 / 20 = 5 and 200 / 10 = 20, so the picture is 20 times its
    // size and sticks out at the sides.
    EXPECT_EQ(fill._image->object().size(), Vec2(400, 200));

    frame->setSize({600, 100});
    runFrames(1);
    // Without _update the picture keeps the size it took at the start, whatever the frame does.
    EXPECT_EQ(fill._image->object().size(), Vec2(400, 200));
    fill._update = true;
    runFrames(1);
    // Now the width decides: the larger of 600 / 20 = 30 and 100 / 10 = 10.
    EXPECT_EQ(fill._image->object().size(), Vec2(600, 300));
}

TEST(SceneComponents, SpacingMovesEachLetterByItsNumber) {
    auto& text = Object::create("text", {}, {.size = {500, 100}})->add<Text>();
    text.setText("abc");
    // A copy from before the effect is added, to compare with. The letters then move by 0, 2 and
    // 4.
    const auto plain = text.mesh();
    text.object().add<Spacing>()._textSpacing = 2;
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(text.mesh().at(i).pen.x, plain.at(i).pen.x + 2.f * float(i));
}

TEST(SceneComponents, SpritesAndCamerasTakeTheWantedSize) {
    const ObjectRef object = Object::create("object");
    // Kept inactive until every component has its settings; the checks right after switching on
    // run without a frame in between.
    object->setActive(false);
    auto& renderer = object->add<SpriteRenderer>(blankSprite({200, 50}));
    object->add<SpriteRenderReSizer>()._worldRelSize = {4, 4};
    const auto& camera = object->add<Camera>();
    object->add<AutoCameraSizer>()._mode = AutoCameraSizer::Mode::HorizontalFit;
    object->setActive(true);
    // Each side is scaled by itself: 200 * 2 and 50 * 8 both come to 400, so the sprite's shape is
    // not kept.
    EXPECT_THAT(object->localScale(), isNear(2, 8, 1));
    // A horizontal fit holds the width, so the size is checked times the aspect and not alone.
    EXPECT_NEAR(camera.orthographicSize * camera.aspect(), 2, 1e-2);

    renderer.sprite = blankSprite({100, 100});
    // A changed sprite is noticed in the next frame, and 100 * 4 gives the same 400.
    runFrames(1);
    EXPECT_THAT(object->localScale(), isNear(4, 4, 1));
}

TEST(SceneComponents, DecorationsSwingScrollAndFollow) {
    const ObjectRef leader = Object::create("leader"), follower = Object::create("follower");
    leader->setPosition({1, 0, 0});
    auto& swing = leader->add<RepeatMovement>();
    swing._amplitude = 2;
    // Set so that one second is a quarter of a swing, where the sine is 1 and the height is the
    // full amplitude of 2.
    swing._speed = glm::half_pi<float>() / 360;
    follower->setActive(false);
    auto& flower = follower->add<Flower>();
    flower._target = leader;
    flower._offset = {0, 0, 5};
    const auto& material = follower->add<MeshRenderer>().material;
    auto& scroll = follower->add<ScrollMaterialOffset>();
    // The direction has length 5 and counts only as a direction: (0.6, 0.8) * 0.5 for one second
    // gives (0.3, 0.4).
    scroll._direction = {3, 4};
    scroll._speed = 0.5f;
    follower->setActive(true);

    support::runSeconds(1);
    EXPECT_THAT(leader->position(), isNear(1, 2, 0));
    EXPECT_THAT(follower->position(), isNear(1, 2, 5));
    EXPECT_THAT(Vec3(material.textureOffset, 0), isNear(0.3, 0.4, 0));
}

}  // namespace
