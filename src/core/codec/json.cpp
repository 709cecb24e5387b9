#include "core/codec/json.h"

#include <stdexcept>

#include <fmt/format.h>

namespace codec {
namespace {

/// Counts brackets outside texts. Whether they match is left to the parser.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > maxJsonDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (nestsTooDeep(text)) throw std::length_error(fmt::format("JSON nests more than {} deep", maxJsonDepth));
    return Json::parse(text);
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string dumpJsonIndented(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace codec
