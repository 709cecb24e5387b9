#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

/// Small operations on texts.
class StringUtility {
public:
    static constexpr std::array<std::string_view, 1> ColumnSplit{"\t"};

    /// The line at `position`, which moves past its end. None at the end of the text.
    static std::optional<std::string> ReadLine(std::string_view text, std::size_t& position);
    /// Raises std::out_of_range when the text has no such field.
    static std::string ParseStr(std::string_view text, char separator, int index);
    /// The part before the first "|". This and the next give a row of U+FFFD for the empty text.
    static std::string ToString(std::string_view text);
    /// Without its last 7 characters, which are the "(Clone)" of an object made from a template.
    static std::string ForMart(std::string_view text);
    /// The empty text is logged as an error and gives 0.
    static int ToInt(std::string_view text);

    /// Of the letters a to z alone, whatever the locale.
    static std::string ToUpper(std::string text);
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    /// Prefix and suffix are regular expressions.
    static std::string RemovePrefix(const std::string& text, const std::string& prefix);
    static std::string RemoveSuffix(const std::string& text, const std::string& suffix);

    static std::string ReadAllTxt(const std::filesystem::path& path);
    /// The first file under the data folder whose name fits the wildcard pattern and whose path contains `part`, from
    /// its "Assets" folder onwards.
    static std::optional<std::string> FindOneFile(const std::string& pattern, std::string_view part);

    /// "Game::LevelManager", followed by "." and `name` when there is one.
    static std::string GetFullName(const std::type_info& type, std::string_view name = {});
    template <class T>
    static std::string GetFullName(std::string_view name = {}) {
        return GetFullName(typeid(T), name);
    }
    /// 32 upper-case hexadecimal digits.
    static std::string GetGuid();

    /// Every 16-bit unit as a backslash, "u" and four digits; and back.
    static std::string String2Unicode(std::string_view text);
    static std::string Unicode2String(std::string_view text);
    /// Turns each backslash, "U" and eight digits into that character.
    static std::string DecodeUTF16(std::string_view text);
    /// "1f44d-1f3fd", as emoji pictures are named.
    static std::string toUnicode(std::string_view text);
    /// Every character beyond 16 bits as the digits of its surrogate pair.
    static std::string ToUnicode(std::string_view text);
    /// "d83ddc4d", or with `escaped` a backslash and "u" before each half.
    static std::string UTF16ToEmoji(char32_t codePoint, bool escaped);

    /// The member of that name, or the enumeration's default.
    template <class Enum>
    static Enum FromString(std::string_view name, std::initializer_list<std::pair<std::string_view, Enum>> members) {
        for (const auto& [memberName, member] : members) {
            if (memberName == name) return member;
        }
        return Enum{};
    }
};
