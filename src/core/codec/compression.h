#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// A binary frame of the gateway is scramble(compress(text), secret).
namespace codec {

inline constexpr std::size_t maxInflatedBytes = 16 << 20;

/// A zlib stream at the default level.
std::string compress(std::string_view bytes);
/// Bare DEFLATE data, without header or trailer.
std::string compressRaw(std::string_view bytes);
/// Raises Error for a stream that is damaged, cut short, or holds more than `maxInflatedBytes`.
std::string inflate(std::string_view compressed);
std::uint32_t adler32(std::uint32_t running, std::string_view bytes);

/// The server's settings block: Base64 of a zlib stream. The reader ignores the "↵" marks that may break it into lines.
std::string packText(std::string_view text);
std::string unpackText(std::string_view packed);

/// XORs the bytes with the repeating key and puts `filler`, which carries nothing, after each complete round of it. An
/// empty key raises std::invalid_argument.
std::string scramble(std::string_view bytes, std::string_view key, char filler = 0);
std::string unscramble(std::string_view scrambled, std::string_view key);

}  // namespace codec
