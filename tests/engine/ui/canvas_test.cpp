/*
 * Builds small canvases and checks what is painted, what counts as visible and where layouts put
 * their children. Painted area stands in for looking at the picture, while layout is compared as
 * exact screen rectangles after a frame has run.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "widgets.h"

namespace engine::widgets {
namespace {

using Fill = Image::FillMethod;

TEST(Image, CoversTheShareThatItIsFilled) {
    auto& image = box(Canvas::create("Canvas"), {}, {200, 100}).add<Image>();
    EXPECT_EQ(Painting().area(), 0) << "a missing picture is not a white box";

    image.sprite = Sprite::fromSvg("frame", R"(<svg width="40" height="40" data-border="10 10 10 10"/>)");
    // The box has an area of 20000, so a fill of 0.05 covers 1000 and a radial one of 0.375 covers
    // 7500. A fill above 1 counts as full, and one that is not a number as empty.
    const std::tuple<Fill, float, float> cases[] = {
        {Fill::Horizontal, 1, 20000}, {Fill::Horizontal, 7, 20000},  {Fill::Horizontal, 0.05f, 1000},
        {Fill::Horizontal, NAN, 0},   {Fill::Vertical, 0.5f, 10000}, {Fill::Radial, 0.375f, 7500},
        {Fill::Radial, 1, 20000},
    };
    for (const auto& [method, fill, area] : cases) {
        image.fillMethod = method;
        image.setFill(fill);
        EXPECT_NEAR(Painting().area(), area, 1) << fill;
    }

    image.fillMethod = Fill::Horizontal;
    // The box begins at (-100, -50), and the border of 10 keeps its size however far the middle is
    // stretched.
    EXPECT_EQ(Painting().quads[0][2].position, Vec2(-90, -40)) << "a corner is not stretched";
    image.keepAspect = true;
    // A square picture in a 200 by 100 box becomes 100 by 100.
    EXPECT_NEAR(Painting().area(), 10000, 1);
}

TEST(Canvas, FadesMultiplyAndWhatCannotBeSeenIsNotVisible) {
    const ObjectRef canvas = Canvas::create("Canvas");
    Object& outer = box(canvas, {}, {200, 200});
    Object& inner = box(outer, {}, {100, 100});
    inner.add<Image>().solid = true;
    inner.add<FadeGroup>().alpha = 0.5f;
    auto& fade = outer.add<FadeGroup>();
    fade.alpha = 0.5f;
    // Both fades apply, 0.5 * 0.5, and the product is exact in floating point.
    EXPECT_EQ(Painting().quads.at(0)[0].color.a, 0.25f);
    EXPECT_TRUE(isVisible(inner));

    fade.alpha = 0;
    EXPECT_FALSE(isVisible(inner));
    // Each cause is undone before the next is tried, so it alone can hide the box.
    fade.alpha = 1;
    outer.setLocalScale(0);
    EXPECT_FALSE(isVisible(inner));
    outer.setLocalScale(1);
    outer.setAnchoredPosition({600, 0});
    EXPECT_FALSE(isVisible(inner));
}

TEST(Layout, NestedGroupsSettleInOneFrameAndSkipHiddenChildren) {
    auto& column = box(Canvas::create("Canvas"), {}, {400, 0}).add<LineLayout>();
    column.fitHeight = true;
    column.spacing = 10;
    column.padding = {20, 20, 20, 20};

    // Anchored to both sides and 40 narrower than the column, the grid is 360 wide: three cells of
    // 100 with two gaps of 30.
    auto& grid = Object::create("grid", column.object(), {{0, 0}, {1, 0}, Vec2{0.5f}, {}, {-40, 0}})->add<GridLayout>();
    grid.fitHeight = true;
    grid.spacing = {30, 10};
    // The second child is hidden and must take no cell, so four cells fill two rows: 100 + 10 +
    // 100 = 210.
    for (int i = 0; i < 5; ++i) box(grid.object(), {}, {}).setActive(i != 1);

    auto& text = box(column.object(), {}, {100, 0}).add<Text>();
    text.setText("1\n2");
    text.object().add<TextFitter>();

    // The first pass shows that one frame is enough, the second that the result then stays put.
    for (int frame = 0; frame < 2; ++frame) {
        support::runFrames(1);
        EXPECT_EQ(column.object().size(), Vec2(400, 20 + 210 + 10 + 100 + 20));
        EXPECT_EQ(screenRect(grid.object().child(2)), (Rect{{-50, 60}, {50, 160}}));
        // The fourth visible child, so it opens the second row at the grid's left edge, -180.
        EXPECT_EQ(screenRect(grid.object().child(4)), (Rect{{-180, -50}, {-80, 50}}));
        EXPECT_EQ(screenRect(text.object()), (Rect{{-50, -160}, {50, -60}}));
    }
}

}  // namespace
}  // namespace engine::widgets
