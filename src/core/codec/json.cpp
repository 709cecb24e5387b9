#include "core/codec/json.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace codec {
namespace {

/// Every new member of a record is compared with all before it, and a frame of a few kilobytes can inflate to millions
/// of values. The largest sound texts have a few hundred members in a record and a few thousand values in all.
constexpr int maxMembers = 2'000, maxValues = 50'000;

void limit(std::size_t count, std::size_t most, std::string_view what) {
    if (count > most) throw std::length_error(fmt::format("JSON has more than {} {}", most, what));
}

}  // namespace

/// Counts brackets, colons and commas outside texts. Whether they match is left to the parser.
void checkJson(std::string_view text, int levels, std::size_t values) {
    std::vector<std::size_t> membersByLevel;
    ++values;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            membersByLevel.push_back(0);
            limit(std::size_t(levels) + membersByLevel.size(), maxJsonDepth, "levels");
            limit(++values, maxValues, "values");
        } else if (membersByLevel.empty()) {
            continue;
        } else if (c == '}' || c == ']') {
            membersByLevel.pop_back();
        } else if (c == ':') {
            limit(++membersByLevel.back(), maxMembers, "members in one record");
        } else if (c == ',') {
            limit(++values, maxValues, "values");
        }
    }
}

Json parseJson(std::string_view text) {
    checkJson(text);
    return Json::parse(text);
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string dumpJsonIndented(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace codec
