#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

/// UTF-8. Whatever is not well formed, or is no character, becomes U+FFFD. All of it is inline, so that the codecs and
/// the build's tools can use it without linking the engine.
namespace engine {

inline char32_t characterOrReplacement(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : U'\uFFFD';
}

/// Takes the first character off a text that is not empty.
inline char32_t takeUtf8(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'\uFFFD';

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'\uFFFD';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= leastOfLength[length] ? characterOrReplacement(code) : U'\uFFFD';
}

inline void appendUtf8(std::string& text, char32_t code) {
    code = characterOrReplacement(code);
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += char(tail == 0 ? code : 0xFF80 >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3F));
}

inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += takeUtf8(text);
    return codes;
}

inline std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) appendUtf8(text, code);
    return text;
}

}  // namespace engine
