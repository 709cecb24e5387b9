/*
 * Lays out short texts and checks where lines break, how far the size shrinks, where letters stand
 * and which tags are read. Room is given as the width of sample words, measured by the same
 * layout, so the cases do not depend on the font's numbers. The last two tests cover the UTF-8
 * conversion beneath it and the text widget above it, whose painted quads must follow each change.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "engine/utf8.h"
#include "widgets.h"

namespace engine::widgets {
namespace {

/// The letters, with "|" where a new line begins.
std::string linesOf(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A new line shows as a change of pen height, so the mark comes before its first letter. A
        // line break counts as a letter of the line it ends.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += U'|';
        lines += layout.letters[i].code;
    }
    return encodeUtf8(lines);
}

// An empty box does not wrap, so this is the width on one line.
float widthOf(std::string_view text) { return layOutText(text, {}, {}).size.x; }

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    struct Case {
        const char *text, *room, *lines;
    };
    // In order: the space at a break stays behind and needs no room; line breaks are kept; a word
    // too long for a line starts on a new one and is then split; Chinese breaks between
    // characters; "。" may not begin a line, so the character before it moves down too; and a line
    // takes one letter even where none fits.
    const Case cases[] = {
        {"one two three", "one two", "one two |three"}, {"a\n\nb", "wide", "a\n|\n|b"},
        {"a 00000000", "000", "a |000|000|00"},         {"玩家玩家玩", "玩家", "玩家|玩家|玩"},
        {"玩家玩。家", "玩家玩", "玩家|玩。家"},        {"WW", "i", "W|W"},
    };
    for (const auto& [text, room, lines] : cases) {
        const TextLayout layout = layOutText(text, {}, {{0, 0}, {widthOf(room), 0}});
        EXPECT_EQ(linesOf(layout), lines);
        EXPECT_FALSE(layout.lacksGlyph) << text;
    }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndTellsWhatCannotBeShown) {
    // The word needs 80% of the usual size of 40, about 32, to fit on one line.
    const Rect box{{0, 0}, {widthOf("Congratulations") * 0.8f, 200}};
    const TextLayout shrunk = layOutText("Congratulations", {.minSize = 20}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 31, 1.1);
    EXPECT_FALSE(shrunk.overflows);

    // A smallest size of 38 is too large for that, so the word is split, or runs over when
    // wrapping is off.
    EXPECT_EQ(layOutText("Congratulations", {.minSize = 38}, box).lineCount, 2);
    EXPECT_TRUE(layOutText("Congratulations", {.minSize = 38, .wrap = false}, box).overflows);
    EXPECT_TRUE(layOutText("1\n2\n3\n4\n5", {}, box).overflows);
    EXPECT_TRUE(layOutText("\U0010FFFD", {}, box).lacksGlyph);
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    const Rect box{{-200, -100}, {200, 100}};
    const Letter start = layOutText("H", {.horizontal = Align::Start, .vertical = Align::Start}, box).letters[0];
    // The spaces at the end must not push the letter off the middle.
    const Letter middle = layOutText("H  ", {}, box).letters[0];
    const Letter end = layOutText("H", {.horizontal = Align::End, .vertical = Align::End}, box).letters[0];
    EXPECT_FLOAT_EQ(start.pen.x, -200);
    EXPECT_NEAR(middle.pen.x + middle.width / 2, 0, 0.01);
    EXPECT_FLOAT_EQ(end.pen.x + end.width, 200);
    EXPECT_NEAR(middle.pen.y + font::glyph(U'H', font::Weight::Heavy, 200).bounds.centre().y * 40, 0, 1);
    EXPECT_NEAR(start.pen.y - middle.pen.y, 75, 0.01);
    EXPECT_NEAR(end.pen.y - middle.pen.y, -75, 0.01);
}

TEST(TextLayout, ReadsNestedTagsAndShowsAnyOtherAsWritten) {
    // The size closes before the colour opened inside it, so "c" has both, "d" only the colour and
    // "e" neither.
    const auto letters = layOutText("a<size=80>b<color=#FF0000>c</size>d</color>e", {}, {}).letters;
    ASSERT_EQ(letters.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(letters[i].size, i == 1 || i == 2 ? 80 : 40) << i;
        EXPECT_EQ(letters[i].color, i == 2 || i == 3 ? std::optional(Color::hex(0xFF0000)) : std::nullopt) << i;
    }
    for (const char* text : {"1 < 2 > 0", "<>", "<b>x", "</size>", "<size=>", "<size=-4>", "<size=99999999999>",
                             "<color=no>", "<size=8"}) {
        EXPECT_EQ(linesOf(layOutText(text, {}, {})), text);
    }
    // With markup off, the nine characters of the tag and the "b" make ten.
    EXPECT_EQ(layOutText("<size=80>b", {.markup = false}, {}).letters.size(), 10u);
}

TEST(Utf8, KeepsEveryLengthAndReplacesWhatIsBroken) {
    EXPECT_EQ(decodeUtf8("añ玩😀"), U"añ玩😀");
    EXPECT_EQ(encodeUtf8(U"añ玩😀"), "añ玩😀");
    // A stray continuation byte, a cut-off sequence, an overlong zero, a surrogate, a code above
    // U+10FFFF and a byte that UTF-8 does not use. Each becomes one replacement character, and the
    // "z" after it survives.
    for (const std::string broken : {"\x80", "\xE7\x8E", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(decodeUtf8(broken + "z"), U"\uFFFDz");
    }
}

TEST(Text, FollowsItsWordsItsBoxAndItsEffects) {
    struct Raise : Component, MeshEffect {
        void modifyMesh(std::span<Letter> letters) override { letters.back().pen.y += 10; }
    };
    auto& text = box(Canvas::create("Canvas"), {}, {400, 200}).add<Text>();
    text.setText("ab");
    EXPECT_EQ(Painting().quads.size(), 2u);
    text.setText("one two");
    EXPECT_EQ(text.layout().lineCount, 1);
    text.object().setSize({100, 200});
    EXPECT_EQ(text.layout().lineCount, 2);

    const float before = Painting().quads.back()[0].position.y;
    text.object().add<Raise>();
    // Painting twice shows that the effect starts from fresh letters each time; on letters already
    // raised, the second would give 20.
    for (int frame = 0; frame < 2; ++frame) EXPECT_NEAR(Painting().quads.back()[0].position.y, before + 10, 0.01);
}

}  // namespace
}  // namespace engine::widgets
