// The parser takes long to compile, so it is kept apart from the options themselves.
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/options.h"

namespace app {
namespace {

constexpr int badUsage = 2;

// Turns a refusal from the row's `take` into a CLI11 ValidationError, which runProgram catches as
// a ParseError. The callback holds a reference to the row, so the rows must outlive the parse.
void addRow(CLI::App& parser, const Option& row) {
    const auto take = [&row](const std::string& value) {
        try {
            row.take(value);
        } catch (const std::invalid_argument& expected) {
            throw CLI::ValidationError(fmt::format("{} takes {}, not {:?}", row.name, expected.what(), value));
        }
    };
    if (row.value.empty()) {
        parser.add_flag_callback(
            row.name, [take] { take({}); }, row.help);
    } else {
        CLI::Option* option = parser.add_option_function<std::string>(row.name, take, row.help);
        // A repeated option takes its last value: `--window 90x90 --window 540x960` gives the
        // second. A name without a leading dash is positional and must be given.
        option->type_name(row.value)->take_last()->required(!row.name.starts_with('-'));
    }
}

}  // namespace

int runProgram(int argc, const char* const* argv, const std::string& description, const std::vector<Option>& rows,
               const std::function<int()>& body) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    CLI::App parser(description, name);
    parser.set_version_flag("--version", fmt::format("{} {}", title, COMETPOP_VERSION));
    for (const Option& row : rows) addRow(parser, row);
    try {
        parser.parse(argc, argv);
        // Inside the same `try`, so an exception from the program itself also ends as one line on
        // stderr.
        return body();
    } catch (const CLI::Success& request) {
        // In CLI11 Success derives from ParseError, so it has to be caught first, or --help would
        // be reported as a bad option.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return badUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
