// Turns assets/language.txt into the enciphered language resource and the C++ source of the built-in English texts.

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/codec/json.h"
#include "core/codec/text_cipher.h"
#include "core/codec/unicode.h"

namespace {

constexpr std::array languages{"en", "es", "pt", "id"};
constexpr std::array tables{"AllViewKey", "Common", "Other"};

// The line is that of the heading, so mistakes found once the whole block is read, such as a
// missing text, point there.
struct Block {
    int line;
    std::string table, key;
    Json texts = Json::object();  ///< By language code.
};

// Not a std::exception, so main needs a handler of its own for it, which adds the source path.
struct Mistake {
    int line;
    std::string message;
};

bool isOneOf(const auto& names, std::string_view name) { return std::ranges::count(names, name) > 0; }

std::string trimmed(std::string text) {
    // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text.erase(0, text.find_first_not_of(" \t"));
}

std::string unquoted(std::string text) {
    // Quotes go only as a pair; a lone quote mark stays in the text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    // Each pass turns a written backslash and n into a real line break. A line break can't form a
    // new pair, so the loop ends.
    for (auto place = text.find("\\n"); place != text.npos; place = text.find("\\n")) text.replace(place, 2, "\n");
    return text;
}

Block readHeading(const std::string& text, int line) {
    const auto dot = text.find('.');
    // The first dot parts table from key, so "Common.a.b" is the key "a.b" in Common. A dot at the
    // end would leave the key empty or unfinished, and is refused.
    if (dot == text.npos || !isOneOf(tables, text.substr(0, dot)) || text.ends_with('.') ||
        text.find(' ') != text.npos) {
        throw Mistake{line, fmt::format("expected Table.Key, the table being one of {}", fmt::join(tables, ", "))};
    }
    return {line, text.substr(0, dot), text.substr(dot + 1)};
}

void readText(const std::string& text, int line, Block& block) {
    // Only the first colon separates: "en: Time: 5" gives the code "en" and the text "Time: 5".
    // readBlocks sends only lines with a colon here.
    const auto colon = text.find(':');
    const std::string code = text.substr(0, colon);
    if (!isOneOf(languages, code)) throw Mistake{line, fmt::format("\"{}\" is not one of the languages", code)};
    if (block.texts.contains(code)) throw Mistake{line, fmt::format("{} has two \"{}\" texts", block.key, code)};
    // Trimmed first and unquoted after, so quotes can protect spaces at either end of a text.
    block.texts[code] = unquoted(trimmed(text.substr(colon + 1)));
}

std::vector<Block> readBlocks(std::istream& source) {
    std::vector<Block> blocks;
    std::string text;
    for (int line = 1; std::getline(source, text); ++line) {
        text = trimmed(text);
        if (text.empty() || text.starts_with('#')) continue;
        if (text != codec::validUtf8(text)) throw Mistake{line, "the line is not UTF-8"};
        // The first line that counts is read as a heading even if it has a colon. A text before
        // any heading is thus refused, and blocks.back() below always has a block to give.
        if (blocks.empty() || text.find(':') == text.npos) {
            blocks.push_back(readHeading(text, line));
        } else {
            readText(text, line, blocks.back());
        }
    }
    return blocks;
}

void checkTranslations(const Block& block) {
    const std::string english = block.texts.value("en", "");
    for (const char* code : languages) {
        const std::string text = block.texts.value(code, "");
        // A text written as "" is empty too, and counts as missing.
        if (text.empty()) throw Mistake{block.line, fmt::format("{} has no \"{}\" text", block.key, code)};
        for (const char* placeholder : {"α", "β"}) {
            // Compares whether the placeholder is absent on each side, not how often it occurs.
            // English is compared with itself as well, which can't fail.
            if ((text.find(placeholder) == text.npos) == (english.find(placeholder) == english.npos)) continue;
            throw Mistake{block.line, fmt::format("{} has the placeholder {} in only one of \"en\" and \"{}\"",
                                                  block.key, placeholder, code)};
        }
    }
}

/// By language, table and key.
Json arrange(const std::vector<Block>& blocks) {
    Json sections;
    for (const char* code : languages) {
        // Made in advance so that a table without a single key still appears, as an empty object,
        // in every language.
        for (const char* table : tables) sections[code][table] = Json::object();
    }
    for (const Block& block : blocks) {
        checkTranslations(block);
        // Looking in English is enough, since an accepted key is entered for all the languages at
        // once.
        if (sections["en"][block.table].contains(block.key)) {
            throw Mistake{block.line, fmt::format("{}.{} is defined twice", block.table, block.key)};
        }
        // at() can't miss here, because checkTranslations has refused any block that lacks a
        // language.
        for (const char* code : languages) sections[code][block.table][block.key] = block.texts.at(code);
    }
    return sections;
}

Json enciphered(Json texts) {
    // Strings are the leaves of the recursion. Only values are replaced, so language codes, tables
    // and keys stay readable.
    if (texts.is_string()) return codec::encodeLanguageText(texts.get<std::string>(), build_settings::languageConstant);
    for (Json& member : texts) member = enciphered(member);
    return texts;
}

std::string englishSource(const Json& section) {
    // The raw literal lets the JSON keep its quotes and backslashes without a second round of
    // escaping.
    return fmt::format(
        "// Written from assets/language.txt.\nextern const char builtInEnglish[] = R\"json({})json\";\n",
        codec::dumpJsonIndented(section));
}

void write(const char* path, const std::string& content) {
    // The flush brings a failed write to light while the stream can still be tested; without it,
    // the error could pass unseen when the temporary closes.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write {}", path));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: language-compiler <source> <resource out> <C++ out>");
        std::ifstream source(argv[1]);
        if (!source) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
        // The whole source is read and checked before either output is opened, so a mistake in it
        // leaves both files as they were.
        const Json sections = arrange(readBlocks(source));
        write(argv[2], codec::dumpJson(enciphered(sections)));
        write(argv[3], englishSource(sections.at("en")));
        return 0;
    } catch (const Mistake& mistake) {
        fmt::print(stderr, "{}:{}: error: {}\n", argv[1], mistake.line, mistake.message);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    return 1;
}
