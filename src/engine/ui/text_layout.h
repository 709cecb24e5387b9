#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/font.h"

/// Setting and drawing text, for the flat widget and for text in the world alike.
namespace engine {

enum class Align { Start, Centre, End };  ///< Start is the left, or the top.

/// The share of the spare room that comes before something aligned so.
constexpr float fractionOf(Align align) { return float(align) / 2; }

struct TextStyle {
    float size = 40;
    float minSize = 0;  ///< When above 0, the text shrinks as far as this to fit its box.
    font::Weight weight = font::Weight::Heavy;
    Align horizontal = Align::Centre, vertical = Align::Centre;
    bool wrap = true;          ///< Between words, between Chinese characters, and inside a word that is too long.
    bool markup = true;        ///< <size=60>..</size> and <color=#RRGGBB>..</color>. Other tags show as written.
    float lineHeight = 1.25f;  ///< In font sizes.

    bool operator==(const TextStyle&) const = default;
};

/// What lies behind the letters. Lengths are in font sizes, so that they shrink along with the text.
struct TextDecoration {
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};  ///< The offset of a copy of the outlined letters; none at 0.
    Color shadowColor{0, 0, 0, 0.3f};
};

/// One character in its place. Blanks count; tags do not.
struct Letter {
    char32_t code = 0;
    Vec2 pen{0};  ///< Its left end on the baseline.
    float size = 0, width = 0;
    std::optional<Color> color;  ///< From markup.
};

struct TextLayout {
    std::vector<Letter> letters;
    Vec2 size{0};        ///< Of all the lines together.
    float fontSize = 0;  ///< After shrinking.
    int lineCount = 0;
    bool overflows = false;  ///< It is drawn whole all the same.
    bool lacksGlyph = false;
};

/// Sets UTF-8 text in a box. A box with no width or no height sets no limit that way, and only aligns.
TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box);

struct LetterPaint {
    font::Weight weight = font::Weight::Heavy;
    Color color;  ///< Its alpha also fades the decoration and letters with a colour of their own.
    TextDecoration decoration;
    Mat4 place{1};            ///< Takes the letters' space to the list's.
    float pixelsPerUnit = 1;  ///< How many pixels one unit of the letters' space will cover.
};

void paintLetters(DrawList& list, std::span<const Letter> letters, const LetterPaint& paint);

}  // namespace engine
