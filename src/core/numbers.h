#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// How the game rounds, writes and reads numbers. Nothing here depends on the process's locale.
namespace numbers {

/// Halves go to the even neighbour. A negative count of decimals rounds to tens, hundreds and so on.
double roundEven(double value, int decimals = 0);
/// Halves to even; raises std::overflow_error when the result does not fit.
int roundToInt(double value);
std::int64_t roundToLong(double value);

/// The plain text form: "12", "0.5", "1E+15", "True". A double shows up to 15 significant digits, a float 7.
std::string plain(double value);
std::string plain(float value);
std::string plain(bool value);
std::string plain(std::integral auto value) { return std::to_string(value); }

// The patterns round the digits of the plain form, halves away from zero, and never write a negative zero.

/// "f2" and its kin: "1234.50".
std::string fixed(double value, int decimals = 2);
std::string fixed(float value, int decimals = 2);
/// "0.##": "1234.5", "3".
std::string upToTwoDecimals(double value);
/// "N0" with this between the groups of three digits: "1,235" with ",", "1.235" with ".". The caller says which, as
/// the player's language writes it (`Word::groupSeparator`).
std::string grouped(double value, std::string_view separator);

/// Blanks around the number and a sign are allowed. A text that is no number raises std::invalid_argument, and one out
/// of range std::overflow_error.
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);
double parseDouble(std::string_view text);

}  // namespace numbers
