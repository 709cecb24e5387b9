/*
 * Turns a script into calls of commands. `runScript` trims a line and gives it to `runLine`, which
 * looks up the first word and passes the rest on as `Arguments`. Parsing helpers and commands
 * report trouble by throwing, and `runScript` turns the first exception into the report and stops.
 * `Arguments` is a view into the line, so that text must outlive it.
 */
#include "drive/script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "drive/sight.h"

namespace drive {
namespace {

constexpr std::string_view blanks = " \t\r";

// Blanks alone give an empty view: the first search finds nothing, so `min` cuts off everything,
// and in the second npos + 1 wraps round to 0.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

void runLine(std::string_view line, const Commands& commands) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error(fmt::format("there is no command {:?}", name));
    command->second(arguments);
    // Checked after the command has run, so "wait 1 2" waits its second before it fails.
    if (!arguments.empty()) throw std::runtime_error(fmt::format("{:?} is too much", arguments.rest()));
}

}  // namespace

Arguments::Arguments(std::string_view text) : left_(trimmed(text)) {}

std::string Arguments::word() {
    if (empty()) throw std::runtime_error("an argument is missing");
    const bool isQuoted = left_.starts_with('"');
    if (isQuoted) left_.remove_prefix(1);
    const std::size_t end = left_.find_first_of(isQuoted ? "\"" : blanks);
    if (isQuoted && end == left_.npos) throw std::runtime_error("a closing quote is missing");
    const std::string word(left_.substr(0, end));
    left_ = end == left_.npos ? "" : trimmed(left_.substr(end + 1));
    return word;
}

double Arguments::number() { return toNumber(word()); }

double Arguments::seconds(std::optional<double> fallback) {
    const double seconds = empty() && fallback ? *fallback : number();
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

std::string Arguments::rest() {
    if (empty()) throw std::runtime_error("a text is missing");
    const std::string_view text = std::exchange(left_, {});
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "1s" stops the parser at the "s", short of the end. "inf" and "nan" do parse, so they need
    // the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("{:?} is not a number", text));
    }
    return number;
}

bool runScript(std::istream& script, const Commands& commands, std::ostream& report) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Skipped lines count too, so the number reported is the line's place in the script.
        ++number;
        const std::string_view line = trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runLine(line, commands);
        } catch (const std::exception& error) {
            const std::string failure = fmt::format("line {}: {}: {}\n", number, line, error.what());
            report << failure << visibleTree() << "Failed at " << failure;
            return false;
        }
    }
    return true;
}

}  // namespace drive
