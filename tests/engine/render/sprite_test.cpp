/*
 * Parses SVG text into sprites and draws them at a chosen density, then feeds in input that must
 * be refused.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sprite, ReadsItsSizeAndFillsWholePixelsAtAnyDensity) {
    // In the first text stroke-width stands before width, so a search for the bare word would read
    // 9.
    for (const char* svg : {
             R"(<?xml version="1.0"?><svg stroke-width="9" width="75" height='21px' data-border="1 2 3 4">
                <rect width="75" height="21"/></svg>)",
             R"(<svg viewBox="0 0 150 42" width="75" height="21" data-border="1 2 3 4">
                <rect width="150" height="42"/></svg>)",
         }) {
        const SpriteRef sprite = Sprite::fromSvg("bar", svg);
        EXPECT_EQ(sprite->size(), Vec2(75, 21));
        EXPECT_EQ(sprite->border(), Vec4(1, 2, 3, 4));
        const Bitmap bitmap = sprite->pixels(0.5f);
        // Half of 75 by 21 is 37.5 by 10.5, rounded up. The last pixel must still be nearly
        // opaque, so the picture has to fill the rounded size.
        ASSERT_EQ(bitmap.size, Size(38, 11));
        EXPECT_GT(bitmap.at(37, 10).a, 0.95f);
    }
}

TEST(Sprite, RefusesWhatIsNoPicture) {
    for (const char* svg : {"", "<svg", "<svg/>", R"(<svg width="10" height="x">)"}) {
        EXPECT_THROW(Sprite::fromSvg("bad", svg), std::runtime_error) << svg;
    }
    EXPECT_THROW(Sprite::fromBitmap("bad", {{2, 2}, {0, 0, 0, 0}}, {2, 2}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
