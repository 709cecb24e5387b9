/*
 * Turns a string into placed letters and draws them. layOutText reads the letters with their tags
 * applied, tries smaller and smaller scales until the lines fit the box, and then gives the
 * letters their final places and sizes. Letters and line measures stay at full size until that
 * last step, so every attempt can work on the same letters. Lines are index ranges that follow one
 * another without a gap, from the first letter to the last. paintLetters then draws the result in
 * layers, from back to front.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/canvas.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float slack = 0.5f;  ///< Units by which a text may pass its box and still fit.

/// The sizes and colours that open tags have set, innermost last.
struct Markup {
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// Applies the tag that the text begins with and returns its length, or 0 when it is no tag of ours.
    std::size_t read(std::u32string_view text) {
        // The closing bracket must be among the first 32 characters, which also keeps the search
        // short for a stray "<". The caller ensures that the text starts with that bracket. For
        // "<size=40>" the end is 8 and the returned length 9.
        const std::size_t end = text.substr(0, 32).find(U'>');
        return end != text.npos && apply(encodeUtf8(text.substr(1, end - 1))) ? end + 1 : 0;
    }

private:
    bool apply(std::string_view tag) {
        if (tag == "/size") return close(sizes);
        if (tag == "/color") return close(colors);
        if (tag.starts_with("color=")) {
            const auto color = Color::parse(tag.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        int size = 0;
        // The number must reach the end of the tag, so "size=12px" is refused. A missing number or
        // one too large for an int passes here but leaves size at 0, which the test below refuses.
        if (!tag.starts_with("size=") || std::from_chars(tag.begin() + 5, tag.end(), size).ptr != tag.end())
            return false;
        if (size > 0) sizes.push_back(float(size));
        return size > 0;
    }

    static bool close(auto& open) {
        // A closing tag with nothing to close counts as plain text and is shown.
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }
};

/// The letters at the style's full size, not yet placed.
TextLayout readLetters(std::u32string_view text, const TextStyle& style) {
    TextLayout layout;
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i] == U'\t' ? U' ' : text[i];
        if (const std::size_t tag = style.markup && code == U'<' ? markup.read(text.substr(i)) : 0) {
            // The loop adds the remaining 1.
            i += tag - 1;
            continue;
        }
        // Control characters such as a newline get no width, and the font is not asked, so they do
        // not count as missing glyphs. They stay in the list because nextLine looks for them.
        const auto advance = code < U' ' ? 0.f : font::advance(code, style.weight);
        layout.lacksGlyph |= !advance;

        Letter letter{.code = code, .size = markup.sizes.empty() ? style.size : markup.sizes.back()};
        // A character that the font lacks still takes up room: 28 units at size 40.
        letter.width = advance.value_or(0.7f) * letter.size;
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        layout.letters.push_back(letter);
    }
    return layout;
}

bool isBlank(char32_t code) { return code <= U' '; }

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、！？：；）》」』】”’…,.!?:;)", opening = U"（《「『【“‘(";
    const auto isWide = [](char32_t code) { return code >= 0x2E80 && code <= 0xFFEF; };
    // Comes first, so a break after a blank is allowed even before closing punctuation. Otherwise
    // a line neither begins with a closing mark nor ends with an opening one, and words without
    // wide characters stay whole.
    if (isBlank(before) || before == U'/') return true;
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    return isWide(before) || isWide(after);
}

struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;  ///< Without the blanks at its end.
    float fontSize = 0;
    bool splitsWord = false;
};

Line nextLine(std::span<const Letter> letters, std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> atBreak;
    for (float pen = 0; line.end < letters.size();) {
        const Letter& letter = letters[line.end];
        // A line with no visible width yet accepts its next letter even if that is too wide. Every
        // line thus takes at least one letter, without which breakLines would not come to an end.
        if (!isBlank(letter.code) && line.width > 0) {
            // Noted before the width is tested, so the letter that does not fit may itself begin
            // the next line. With letters and blanks 10 wide and a limit of 35, "ab cd" breaks
            // before the "c", and the first line has 3 letters and a width of 20.
            if (mayBreakBetween(letters[line.end - 1].code, letter.code)) atBreak = line;
            if (pen + letter.width > maxWidth)
                return atBreak.value_or(Line{begin, line.end, line.width, line.fontSize, true});
        }
        ++line.end;
        pen += letter.width;
        line.fontSize = std::max(line.fontSize, letter.size);
        // Blanks move the pen but not the width, so those at a line's end do not force a break or
        // shift an aligned line.
        if (!isBlank(letter.code)) line.width = pen;
        // The newline belongs to the line that it ends, so one at the very end of the text adds no
        // empty line.
        if (letter.code == U'\n') break;
    }
    return line;
}

/// The text broken into lines for one scale. The lines' own measures are at full size.
struct Block {
    float scale = 1;
    std::vector<Line> lines;
    Vec2 size{0};
    bool overflows = false, splitsWord = false;
};

Block breakLines(std::span<const Letter> letters, const TextStyle& style, Vec2 room, float scale) {
    Block block{scale};
    // The room is converted to full-size units: 100 at a scale of 0.5 allows 200.5. Half the slack
    // is used here and all of it in the overflow test, which leaves a margin for rounding. A box
    // without width does not limit the lines.
    const float maxWidth = style.wrap && room.x > 0 ? (room.x + slack / 2) / scale : INFINITY;
    for (std::size_t begin = 0; begin < letters.size(); begin = block.lines.back().end) {
        const Line& line = block.lines.emplace_back(nextLine(letters, begin, maxWidth));
        block.size = {std::max(block.size.x, line.width * scale),
                      block.size.y + line.fontSize * style.lineHeight * scale};
        block.splitsWord |= line.splitsWord;
    }
    // The empty space above the first line and below the last need not fit.
    const float height = block.size.y - (style.lineHeight - 1) * style.size * scale;
    block.overflows = (room.x > 0 && block.size.x > room.x + slack) || (room.y > 0 && height > room.y + slack);
    return block;
}

/// The largest setting that fits with every word whole; else the largest that fits; else the smallest.
Block shrinkToFit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    // Without a minimum size this equals the full size, and the loop makes a single attempt.
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    std::optional<Block> withSplitWord;
    // Each attempt is 4 percent smaller, as in 40, 38.4 and so on. The maximum makes the last one
    // land exactly on the smallest size, which ends the loop.
    for (float size = style.size;; size = std::max(size * 0.96f, smallest)) {
        Block block = breakLines(letters, style, room, size / style.size);
        if (!block.overflows && !block.splitsWord) return block;
        // Sizes fall, so the first such block is also the largest. It is held back while smaller
        // sizes may still keep the words whole.
        if (!block.overflows && !withSplitWord) withSplitWord = block;
        if (size <= smallest) return withSplitWord.value_or(block);
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box) {
    // Written this way to refuse NaN as well; shrinkToFit divides by the size.
    if (!(style.size > 0)) return {};
    TextLayout layout = readLetters(decodeUtf8(text), style);
    const Block block = shrinkToFit(layout.letters, style, box.size());

    // The spare height is negative when the text overflows, and the block then sticks out
    // according to its alignment.
    float top = box.max.y - (box.size().y - block.size.y) * fractionOf(style.vertical);
    for (const Line& line : block.lines) {
        const float fontSize = line.fontSize * block.scale;
        // Capitals and digits stand in the middle of their line.
        Vec2 pen{box.min.x + (box.size().x - line.width * block.scale) * fractionOf(style.horizontal),
                 top - fontSize * (style.lineHeight + font::capHeight) / 2};
        for (Letter& letter : std::span(layout.letters).subspan(line.begin, line.end - line.begin)) {
            letter.pen = pen;
            // The one place where letters are scaled. The tries before it worked with the scale as
            // a factor and left the letters alone.
            letter.size *= block.scale;
            letter.width *= block.scale;
            pen.x += letter.width;
        }
        top -= fontSize * style.lineHeight;
    }
    layout.size = block.size;
    layout.fontSize = style.size * block.scale;
    layout.lineCount = int(block.lines.size());
    layout.overflows = block.overflows;
    return layout;
}

void paintLetters(DrawList& list, std::span<const Letter> letters, const LetterPaint& paint) {
    // White with the text's opacity, so multiplying by it fades a colour without tinting it.
    const Color fade{1, 1, 1, paint.color.a};
    // Draws all letters before the next layer begins, so that no letter's shadow or outline covers
    // the face of its neighbour.
    const auto layer = [&](float outline, Vec2 offset, auto colorOf) {
        for (const Letter& letter : letters) {
            if (isBlank(letter.code)) continue;
            const auto& [sprite, bounds] =
                font::glyph(letter.code, paint.weight, letter.size * paint.pixelsPerUnit, outline);
            // Glyph bounds and offsets are in fractions of the letter's size: a shadow offset of
            // 0.05 is 2 units at size 40.
            const Rect rect{letter.pen + (bounds.min + offset) * letter.size,
                            letter.pen + (bounds.max + offset) * letter.size};
            if (sprite) list.add(sprite, quadOf(paint.place, rect, colorOf(letter)));
        }
    };
    const TextDecoration& behind = paint.decoration;
    // The shadow is drawn with the outline's width, so it matches the shape of the outlined
    // letters.
    if (behind.shadow != Vec2{0})
        layer(behind.outline, behind.shadow, [&](auto&) { return behind.shadowColor * fade; });
    if (behind.outline > 0) layer(behind.outline, Vec2{0}, [&](auto&) { return behind.outlineColor * fade; });
    // A colour from a tag still needs the fade, while paint.color already contains the opacity.
    layer(0, Vec2{0}, [&](const Letter& letter) { return letter.color ? *letter.color * fade : paint.color; });
}

}  // namespace engine
