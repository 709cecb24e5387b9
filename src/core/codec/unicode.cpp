#include "core/codec/unicode.h"

namespace codec {
namespace {

constexpr char32_t replacement = 0xFFFD, firstPaired = 0x10000, lastCodePoint = 0x10FFFF;
constexpr char32_t highSurrogates = 0xD800, lowSurrogates = 0xDC00, surrogateRange = 0x400;

bool isHigh(char32_t unit) { return unit - highSurrogates < surrogateRange; }
bool isLow(char32_t unit) { return unit - lowSurrogates < surrogateRange; }
bool isCharacter(char32_t point) { return point <= lastCodePoint && !isHigh(point) && !isLow(point); }
std::size_t unitsOf(char32_t point) { return point < firstPaired ? 1 : 2; }

/// Takes the first character off a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, firstPaired};
    return point >= smallest[following] && isCharacter(point) ? point : replacement;
}

void appendCodePoint(std::string& text, char32_t point) {
    if (!isCharacter(point)) point = replacement;
    const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < firstPaired ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += char(leads[following] | point >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (point >> 6 * i & 0x3F));
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += unitsOf(takeCodePoint(text));
    return units;
}

std::string utf16Prefix(std::string_view text, std::size_t units) {
    std::string prefix;
    for (std::size_t used = 0; !text.empty();) {
        const char32_t point = takeCodePoint(text);
        used += unitsOf(point);
        if (used > units) break;
        appendCodePoint(prefix, point);
    }
    return prefix;
}

std::string validUtf8(std::string_view bytes) { return utf16Prefix(bytes, std::string::npos); }

std::u32string toCodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) appendCodePoint(text, point);
    return text;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t point : toCodePoints(text)) {
        if (point < firstPaired) {
            units += char16_t(point);
        } else {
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
        if (isHigh(point) && i + 1 < units.size() && isLow(units[i + 1])) {
            point = firstPaired + (point - highSurrogates) * surrogateRange + (units[++i] - lowSurrogates);
        }
        appendCodePoint(text, point);
    }
    return text;
}

}  // namespace codec
