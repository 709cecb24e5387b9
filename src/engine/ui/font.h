#pragma once

#include "engine/render/sprite.h"

/// The game's typeface, from the system's fonts. A face is opened when the first character needs it. Lengths are in
/// ems, that is, fractions of the font size.
namespace engine::font {

enum class Weight { Bold, Heavy };

inline constexpr float capHeight = 0.73f;

/// Empty when no face has the character.
std::optional<float> advance(char32_t code, Weight weight);

struct Glyph {
    SpriteRef sprite;  ///< White. Null for a blank.
    Rect bounds;       ///< Around the pen on the baseline.
};

/// The picture of a character, sharp at about `pixelSize` and grown all round by `outline`. It is kept for the rest of
/// the run; near sizes share one picture.
const Glyph& glyph(char32_t code, Weight weight, float pixelSize, float outline = 0);

}  // namespace engine::font
