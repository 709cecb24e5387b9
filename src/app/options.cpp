#include "app/options.h"

#include <cstdio>
#include <stdexcept>

namespace app {
namespace {

engine::Size windowSize(const std::string& text) {
    constexpr int least = 90, most = 8192;
    engine::Size size;
    char rest;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < least ||
        std::max(size.x, size.y) > most) {
        throw std::invalid_argument("a size such as 540x960, from 90 to 8192 each way");
    }
    return size;
}

std::filesystem::path folder(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("a folder");
    return text;
}

}  // namespace

std::vector<Option> gameOptions(Options& options) {
    using Text = const std::string&;
    return {
        {"--data-dir", "DIR", "Where progress and the log are kept (default: ~/.local/share/cometpop)",
         [&](Text value) { options.dataFolder = folder(value); }},
        {"--window", "WxH", "The window's size (default: to suit the display)",
         [&](Text value) { options.window = windowSize(value); }},
        {"--verbose", "", "Print every line of the log", [&](Text) { options.verbose = true; }},
    };
}

}  // namespace app
