#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <iconv.h>

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "core/codec/unicode.h"
#include "core/numbers.h"
#include "core/string_utility.h"
#include "core/utils.h"

namespace {

/// None when the bytes are not of the one encoding, or have no form in the other.
std::optional<std::string> recode(std::string bytes, const std::string& from, const std::string& to) {
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == iconv_t(-1)) throw std::invalid_argument(fmt::format("Cannot convert {} to {}", from, to));
    const std::unique_ptr<void, int (*)(iconv_t)> closing(converter, iconv_close);

    // No character grows more than fourfold, and a byte-order mark may come first.
    std::string result(4 * bytes.size() + 4, 0);
    char *in = bytes.data(), *out = result.data();
    std::size_t inLeft = bytes.size(), outLeft = result.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == std::size_t(-1)) return std::nullopt;
    result.resize(result.size() - outLeft);
    return result;
}

}  // namespace

std::string Utils::DeflateCompress(std::string_view text) {
    if (codec::utf16Length(text) > Utils::maxRequestLength) throw std::invalid_argument("字符串为空或长度太大！");
    return codec::compress(text);
}

std::string Utils::InDeflate(std::string_view bytes) { return codec::inflate(bytes); }

std::string Utils::uncompress(std::string_view text) { return codec::unpackText(text); }

std::string Utils::midata(std::string_view data, std::string_view key) {
    return codec::scramble(data, key, char(int(randomNumber(0, 256, 0))));
}

std::string Utils::unmidata(std::string_view scrambled, std::string_view key) {
    return codec::unscramble(scrambled, key);
}

std::string Utils::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) encoded += fmt::format("%{:x}", byte);
    return encoded;
}

std::uint32_t Utils::Adler32(std::string_view bytes, std::size_t start, std::size_t count) {
    return checksum = codec::adler32(checksum, bytes.substr(start, count));
}

std::string Utils::getMd5(std::string_view text) {
    try {
        return codec::toHex(codec::md5(text));
    } catch (const codec::Error& error) {
        std::puts(error.what());
        return std::string(text);
    }
}

std::string Utils::SHA256(std::string_view text) { return codec::toHex(codec::sha256(text)); }

std::string Utils::GetHexChar(std::string_view decimal) {
    return decimal.size() == 2 && decimal >= "10" && decimal <= "15" ? ConvertHex(decimal) : std::string(decimal);
}

std::string Utils::ConvertHex(std::string_view decimal) {
    try {
        return fmt::format("{:X}", numbers::parseLong(decimal));
    } catch (const std::exception&) {
        return "###Valid Value!###";
    }
}

std::string Utils::StrToHexByte(std::string_view hex) {
    const std::string digits = StringUtility::ReplaceAll(hex, " ", "");
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char* end = digits.data() + std::min(i + 2, digits.size());
        unsigned char byte = 0;
        if (std::from_chars(&digits[i], end, byte, 16).ptr != end) throw codec::Error("The text is not hexadecimal");
        bytes += char(byte);
    }
    return bytes;
}

std::string Utils::EncodeBase64(const std::string& encoding, std::string_view text) {
    const auto bytes = recode(std::string(text), "UTF-8", encoding);
    return bytes ? codec::toBase64(*bytes) : std::string(text);
}

std::string Utils::DecodeBase64(const std::string& encoding, std::string_view base64) {
    try {
        return recode(codec::fromBase64(base64), encoding, "UTF-8").value_or(std::string(base64));
    } catch (const codec::Error&) {
        return std::string(base64);
    }
}

std::string CompressHelper::CompressBytes(std::string_view bytes) { return codec::compressRaw(bytes); }
