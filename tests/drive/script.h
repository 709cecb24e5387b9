#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace drive {

/// What follows the command on a line, taken from the left. Taking what is not there raises.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool empty() const { return left_.empty(); }
    /// Up to the next space, or whatever stands between double quotes.
    std::string word();
    double number();
    /// A number that is not negative; `fallback` when the line has ended.
    double seconds(std::optional<double> fallback = {});
    /// All that is left, less the double quotes around it.
    std::string rest();

private:
    std::string_view left_;
};

/// Raises unless the whole text is a finite number.
double toNumber(std::string_view text);

/// A command fails by raising, or by leaving arguments untaken.
using Commands = std::map<std::string, std::function<void(Arguments&)>, std::less<>>;

/// Runs one command a line, skipping empty lines and those that begin with "#". At the first that fails, it writes the
/// line, the reason and the visible tree to `report` and returns false.
bool runScript(std::istream& script, const Commands& commands, std::ostream& report);

}  // namespace drive
