#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8, but limits on their length are counted in 16-bit units, as the phone and the server count them.
/// Whatever is not well formed reads as U+FFFD.
namespace codec {

std::size_t utf16Length(std::string_view text);
/// The longest start of the text that has at most that many 16-bit units. No character is split.
std::string utf16Prefix(std::string_view text, std::size_t units);

/// The text that the bytes form.
std::string validUtf8(std::string_view bytes);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

}  // namespace codec
