#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "phone/phone.h"

namespace app {

inline constexpr const char* title = "Comet Pop";

/// What the command line chose.
struct Options {
    std::filesystem::path dataFolder;  ///< Empty for the player's own.
    engine::Size window{0};            ///< 0 for whatever suits the display.
    bool verbose = false;
    phone::Settings phone;
    std::string server;  ///< A gateway's URL; empty for the local server.
    bool developer = false;
};

/// One row of a program's command line.
struct Option {
    std::string name;   ///< "--seed", or a bare word for an argument that must be given.
    std::string value;  ///< What the help calls its value; empty for a switch.
    std::string help;
    /// Refuses a value by raising std::invalid_argument, with what was expected instead.
    std::function<void(const std::string& value)> take;
};

/// The rows that every program built on the game has. They write to `options`.
std::vector<Option> gameOptions(Options& options);

/// The whole of a `main`: reads the command line, answers --help and --version, and otherwise calls `body`. A bad
/// option or an error from `body` becomes one line on stderr. Returns the exit code.
int runProgram(int argc, const char* const* argv, const std::string& description, const std::vector<Option>& rows,
               const std::function<int()>& body);

}  // namespace app
