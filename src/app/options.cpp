/*
 * Turns the words of the command line into typed values and lists the rows that store them in an
 * Options object. Each converter either returns a value or raises std::invalid_argument holding a
 * phrase for what was expected, which the parser sets into "... takes ..., not ...". A row that
 * isn't used writes nothing, so the field keeps its default.
 */
#include "app/options.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/socket_channel.h"

namespace app {
namespace {

engine::Size windowSize(const std::string& text) {
    constexpr int least = 90, most = 8192;
    engine::Size size;
    char rest;
    // `rest` catches anything after the height: "540x960" converts two items and passes,
    // "540x960p" converts three and "540" only one, and both are refused. Five characters a number
    // keep the conversion from overflowing. The sizes are looked at only once both have been read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < least ||
        std::max(size.x, size.y) > most) {
        throw std::invalid_argument("a size such as 540x960, from 90 to 8192 each way");
    }
    return size;
}

std::filesystem::path folder(const std::string& text) {
    // An empty path in Options means the player's own folder, so an empty value given on purpose
    // is refused rather than taken for the default.
    if (text.empty()) throw std::invalid_argument("a folder");
    return text;
}

phone::Locale locale(const std::string& text) {
    if (const auto parsed = phone::Locale::parse(text)) return *parsed;
    throw std::invalid_argument("a language code such as es or pt_BR");
}

std::string gatewayUrl(const std::string& text) try {
    // Parsed only to see whether it is valid; the text itself is kept. The handler swaps the
    // parser's message for a phrase that fits the refusal line.
    engine::SocketAddress::parse(text);
    return text;
} catch (const std::invalid_argument&) {
    throw std::invalid_argument("a URL that begins with ws:// or wss://");
}

/// A row whose value is one of a few words.
template <class Value>
Option choice(std::string name, std::string help, Value& chosen, std::vector<std::pair<std::string, Value>> choices) {
    // The keys joined, such as "on|off", serve both as the value's name in the help and as the
    // expected words in a refusal.
    const std::string words = fmt::to_string(fmt::join(std::views::keys(choices), "|"));
    // The choices and words are copied into the callback, which outlives this call. `chosen` is
    // held by reference and must still exist when the command line is parsed.
    return {std::move(name), words, std::move(help), [&chosen, choices, words](const std::string& value) {
                const auto found = std::ranges::find(choices, value, &std::pair<std::string, Value>::first);
                if (found == choices.end()) throw std::invalid_argument(words);
                chosen = found->second;
            }};
}

}  // namespace

std::vector<Option> gameOptions(Options& options) {
    using Text = const std::string&;
    // The callbacks write through references into `options`, so it must outlive the returned rows.
    return {
        {"--data-dir", "DIR", "Where progress and the log are kept (default: ~/.local/share/cometpop)",
         [&](Text value) { options.dataFolder = folder(value); }},
        {"--window", "WxH", "The window's size (default: to suit the display)",
         [&](Text value) { options.window = windowSize(value); }},
        {"--language", "CODE", "The phone's language, such as es or pt_BR (default: the system's)",
         [&](Text value) { options.phone.locale = locale(value); }},
        choice("--variant", "With the advertising SDK or without it (default: sdk)", options.phone.variant,
               {{"sdk", phone::Variant::Sdk}, {"plain", phone::Variant::Plain}}),
        choice("--rewards", "The reward-mode switch that the SDK reports (default: on)", options.phone.rewards,
               {{"on", true}, {"off", false}}),
        choice("--ads", "When there is a placeholder advertisement to show (default: ready)", options.phone.ads,
               {{"ready", phone::Ads::Ready}, {"late", phone::Ads::Late}, {"none", phone::Ads::None}}),
        {"--server", "URL",
         "Another gateway, with COMETPOP_APP_KEY and COMETPOP_APP_SECRET (default: the local server)",
         [&](Text value) { options.server = gatewayUrl(value); }},
        {"--developer", "", "Have the local server grant developer rights", [&](Text) { options.developer = true; }},
        {"--verbose", "", "Print every line of the log", [&](Text) { options.verbose = true; }},
    };
}

}  // namespace app
