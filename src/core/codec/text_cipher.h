#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The three enciphered text formats. Each keeps a text from casual eyes and no more: the key travels with the text or
/// with the program.
namespace codec {

/// Puts one random character after every 8 that are followed by more.
std::string addSalt(std::string_view text);
std::string cutSalt(std::string_view salted);

/// DES cipher text as Base64. An empty input raises std::invalid_argument, one that does not decipher Error.
std::string encryptText(std::string_view text, std::string_view key, std::string_view vector);
std::string decryptText(std::string_view cipher, std::string_view key, std::string_view vector);

/// The plain text, or else the error together with the text as far as decoding got.
struct Decoded {
    std::string text;
    std::optional<std::string> error;
};

/// A value of the key-value store: the marker, then salted Base64 of key, filler, cipher text, filler and vector.
inline constexpr char storedMarker = '-';
std::string encodeStoredValue(std::string_view value);
/// A text without the marker is its own value.
Decoded decodeStoredValue(std::string_view stored);

/// A text from the phone's side: salted Base64 of key, cipher text and vector.
std::string encodeNativeText(std::string_view text);
Decoded decodeNativeText(std::string_view encoded);

/// A text of the language resource: salted cipher text, under a key and vector cut from a constant of ten digits.
std::string encodeLanguageText(std::string_view text, std::string_view constant);
/// A text that does not decipher is returned as it is.
std::string decodeLanguageText(std::string_view encoded, std::string_view constant);

}  // namespace codec
