/*
 * Measures, cuts and converts texts by walking them one code point at a time. `unitsOf` is the one
 * place that decides whether a point costs one or two 16-bit units, so the length and the prefix
 * agree with each other. `toUtf16` splits points from 0x10000 up into a surrogate pair, and
 * `fromUtf16` joins such pairs again.
 */
#include "core/codec/unicode.h"

#include "engine/utf8.h"

namespace codec {
namespace {

constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800, lowSurrogates = 0xDC00, surrogateRange = 0x400;

// The subtraction is unsigned, so values below the range wrap to huge ones and a single comparison
// tests both ends.
bool isHigh(char32_t unit) { return unit - highSurrogates < surrogateRange; }
bool isLow(char32_t unit) { return unit - lowSurrogates < surrogateRange; }
std::size_t unitsOf(char32_t point) { return point < firstPaired ? 1 : 2; }

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += unitsOf(engine::takeUtf8(text));
    return units;
}

std::string utf16Prefix(std::string_view text, std::size_t units) {
    std::string prefix;
    for (std::size_t used = 0; !text.empty();) {
        const char32_t point = engine::takeUtf8(text);
        used += unitsOf(point);
        // Stops at the first point that does not fit, even if a later one would: with 2 units,
        // "a", U+1F600, "b" gives "a".
        if (used > units) break;
        engine::appendUtf8(prefix, point);
    }
    return prefix;
}

// No text reaches this limit, so nothing is cut and decoding and writing again is all that
// happens.
std::string validUtf8(std::string_view bytes) { return utf16Prefix(bytes, std::string::npos); }

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t point : engine::decodeUtf8(text)) {
        if (point < firstPaired) {
            units += char16_t(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 +
            // 0x200 = 0xDE00.
            units += char16_t(highSurrogates + (point - firstPaired) / surrogateRange);
            units += char16_t(lowSurrogates + (point - firstPaired) % surrogateRange);
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // The bounds test comes before the look ahead, so a high half at the very end is passed on
        // alone.
        if (isHigh(point) && i + 1 < units.size() && isLow(units[i + 1])) {
            point = firstPaired + (point - highSurrogates) * surrogateRange + (units[++i] - lowSurrogates);
        }
        engine::appendUtf8(text, point);
    }
    return text;
}

}  // namespace codec
