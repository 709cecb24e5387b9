/*
 * Cuts, searches and escapes text, and reads and finds files. String2Unicode and `unescape` go
 * through UTF-16 units, in which a character above U+FFFF is a surrogate pair. Unicode2String and
 * DecodeUTF16 differ only in the prefix and digit count they give to `unescape`; ToUnicode relies
 * on UTF16ToEmoji, and that on String2Unicode. Unfit text is met differently from method to
 * method: with an exception, a fixed text or a logged error.
 */
#include "core/string_utility.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <fnmatch.h>
#include <regex.h>

#include "core/codec/bytes.h"
#include "core/codec/unicode.h"
#include "core/numbers.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"
#include "engine/type_name.h"
#include "engine/utf8.h"

namespace {

// ToString and ForMart return this for an empty text, and ToInt logs it.
constexpr char unreadable[] = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";

std::string withoutMatch(std::string text, const std::string& pattern) {
    regex_t expression;
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED) != 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a regular expression", pattern));
    }
    // Made only once regcomp has succeeded, as a failed one leaves nothing to free; from here each
    // way out frees the expression.
    const std::unique_ptr<regex_t, void (*)(regex_t*)> freeing(&expression, regfree);
    regmatch_t match;
    if (regexec(&expression, text.c_str(), 1, &match, 0) == 0) text.erase(match.rm_so, match.rm_eo - match.rm_so);
    return text;
}

/// Replaces each `prefix` that is followed by that many hexadecimal digits with the unit or character of that number.
std::string unescape(std::string_view text, std::string_view prefix, std::size_t digitCount) {
    std::u16string units;
    for (auto place = text.find(prefix); place != text.npos; place = text.find(prefix)) {
        units += codec::toUtf16(text.substr(0, place));
        text.remove_prefix(place + prefix.size());
        std::uint32_t number = 0;
        const char* end = std::from_chars(text.data(), text.data() + std::min(digitCount, text.size()), number, 16).ptr;
        if (std::size_t(end - text.data()) < digitCount) {
            units += codec::toUtf16(prefix);
            continue;
        }
        // Half of a surrogate pair is kept as it is, to meet its other half.
        units += number <= 0xFFFF ? std::u16string(1, char16_t(number))
                                  : codec::toUtf16(engine::encodeUtf8(std::u32string(1, number)));
        text.remove_prefix(digitCount);
    }
    return codec::fromUtf16(units + codec::toUtf16(text));
}

}  // namespace

std::optional<std::string> StringUtility::ReadLine(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    std::string line(text.substr(position, end - position));
    // A \r\n counts as one break, so "a\r\n\r\nb" gives "a", "" and "b". A break at the very end
    // adds no empty line.
    position = std::min(end + (text.substr(end, 2) == "\r\n" ? 2 : 1), text.size());
    return line;
}

std::string StringUtility::ParseStr(std::string_view text, char separator, int index) {
    // Each round drops one field: for index 1, "a|b|c" shrinks to "b|c". A negative index is never
    // met, so the separators run out and it throws too.
    for (int field = 0; field != index; ++field) {
        const std::size_t end = text.find(separator);
        if (end == text.npos) throw std::out_of_range(fmt::format("The text has no field {}", index));
        text.remove_prefix(end + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

std::string StringUtility::ToString(std::string_view text) {
    return text.empty() ? unreadable : ParseStr(text, '|', 0);
}

std::string StringUtility::ForMart(std::string_view text) {
    constexpr std::size_t suffixLength = 7;
    if (text.empty()) return unreadable;
    // Counted in UTF-16 units, so a character above U+FFFF counts as two. A text of exactly seven
    // units becomes empty.
    const std::size_t length = codec::utf16Length(text);
    if (length < suffixLength) throw std::out_of_range("The text is shorter than the suffix to remove");
    return codec::utf16Prefix(text, length - suffixLength);
}

int StringUtility::ToInt(std::string_view text) {
    if (!text.empty()) return numbers::parseInt(text);
    engine::log::error(unreadable);
    return 0;
}

std::string StringUtility::ToUpper(std::string text) {
    for (char& c : text) {
        // The bytes of multi-byte UTF-8 characters lie outside this range and stay as they are.
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return text;
}

std::string StringUtility::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the start for ever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" turned to "b" gives "ba".
    for (auto place = text.find(from); place != text.npos && !from.empty(); place = text.find(from)) {
        result.append(text.substr(0, place)).append(to);
        text.remove_prefix(place + from.size());
    }
    return result.append(text);
}

std::string StringUtility::RemovePrefix(const std::string& text, const std::string& prefix) {
    // The group keeps the anchor on the whole pattern; without it "a|b" would also match a "b"
    // further in.
    return withoutMatch(text, "^(" + prefix + ")");
}

std::string StringUtility::RemoveSuffix(const std::string& text, const std::string& suffix) {
    return withoutMatch(text, "(" + suffix + ")$");
}

std::string StringUtility::ReadAllTxt(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<std::string> StringUtility::FindOneFile(const std::string& pattern, std::string_view part) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::desktop::dataFolder())) {
        const std::string path = entry.path().string();
        // `part` may occur anywhere in the path, while the pattern has to fit the file name alone.
        // The first fit is returned, in whatever order the folders are walked.
        if (!entry.is_regular_file() || path.find(part) == path.npos) continue;
        if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) != 0) continue;
        const std::size_t assets = path.find("Assets");
        return assets == path.npos ? path : path.substr(assets);
    }
    return std::nullopt;
}

std::string StringUtility::GetFullName(const std::type_info& type, std::string_view name) {
    return fmt::format("{}{}{}", engine::typeName(type), name.empty() ? "" : ".", name);
}

std::string StringUtility::GetGuid() {
    std::string bytes = codec::randomBytes(16);
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);  // Version 4: random.
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);  // The standard variant.
    // The result is 32 digits without hyphens; the 13th is 4 and the 17th is 8, 9, A or B.
    return ToUpper(codec::toHex(bytes));
}

std::string StringUtility::String2Unicode(std::string_view text) {
    std::string escaped;
    for (const char16_t unit : codec::toUtf16(text)) escaped += fmt::format("\\u{:04x}", unsigned(unit));
    return escaped;
}

std::string StringUtility::Unicode2String(std::string_view text) { return unescape(text, "\\u", 4); }

std::string StringUtility::DecodeUTF16(std::string_view text) { return unescape(text, "\\U", 8); }

std::string StringUtility::toUnicode(std::string_view text) {
    std::string joined;
    for (const char32_t point : engine::decodeUtf8(text)) {
        joined += fmt::format("{}{:04x}", joined.empty() ? "" : "-", unsigned(point));
    }
    // Numbers longer than four digits do not start with 0, so this removes only zero code points,
    // and only after the first place.
    return ReplaceAll(joined, "-0000", "");
}

std::string StringUtility::ToUnicode(std::string_view text) {
    std::string result;
    for (const char32_t point : engine::decodeUtf8(text)) {
        result += point > 0xFFFF ? UTF16ToEmoji(point, false) : engine::encodeUtf8({&point, 1});
    }
    return result;
}

std::string StringUtility::UTF16ToEmoji(char32_t codePoint, bool escaped) {
    const std::string units = String2Unicode(engine::encodeUtf8({&codePoint, 1}));
    return escaped ? units : ReplaceAll(units, "\\u", "");
}
