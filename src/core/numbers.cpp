/*
 * Rounds numbers, writes them as text and reads them back. The plain forms go through general and
 * the patterns through withDecimals, whose result upToTwoDecimals and grouped then reshape. The
 * integer roundings and the parsers are templates that either give a value that fits or throw.
 */
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace numbers {
namespace {

constexpr int doubleDigits = 15, floatDigits = 7;

template <class Whole>
Whole roundTo(double value) {
    const double rounded = roundEven(value), lowest = double(std::numeric_limits<Whole>::min());
    // The lowest value is a power of two, so its negation is exactly one past the largest: an int
    // must stay below 2147483648. The largest 64-bit value itself would round up as a double and
    // let that one through. NaN fails both comparisons and is thrown out too.
    if (!(rounded >= lowest && rounded < -lowest)) {
        throw std::overflow_error(fmt::format("{} is out of the integer's range", plain(value)));
    }
    return Whole(rounded);
}

std::string general(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0, so it is written without a sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

// Carries from the last digit leftwards: "1299" becomes "1300", and "999" becomes "1000" with a
// new digit in front.
void addOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// Rounds decimal digits, not the binary value, in which 1.005 lies just below the half.
std::string withDecimals(double value, int significant, int decimals) {
    if (!std::isfinite(value)) return plain(value);
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    // With 15 significant digits the e stands at index 16, so the exponent starts with its sign at
    // 17.
    const int exponent = parseInt(scientific.substr(significant + 2));
    const int leadingZeros = std::max(-exponent, 0), wholeDigits = std::max(exponent, 0) + 1;

    std::string digits = std::string(leadingZeros, '0') + scientific[0] + scientific.substr(2, significant - 1);
    // One place more than wanted is kept to decide the rounding. For 1.005 with two decimals the
    // digits are "1005"; the last 5 is dropped and raises "100" to "101", written "1.01".
    digits.resize(wholeDigits + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) addOne(digits);

    // The sign depends on the rounded digits: -0.001 with two decimals gives "0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    // Counting from the end stays right when the carry adds a digit: 9.999 becomes "1000" and then
    // "10.00".
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return isNegative ? '-' + digits : digits;
}

template <class Number>
Number parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For a text of blanks alone npos + 1 wraps to 0, which leaves nothing, and from_chars then
    // reports the error.
    std::string_view digits = text.substr(0, text.find_last_not_of(blanks) + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(blanks), digits.size()));
    // from_chars accepts no plus sign. In "+-5" it is left in place, so that the text fails
    // instead of giving -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) throw std::overflow_error(fmt::format("{} is out of range", text));
    // Stopping early means leftovers, as in "12px" or "3.5" read as an integer. For doubles
    // from_chars also takes "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of the expected kind", text));
    }
    return number;
}

}  // namespace

double roundEven(double value, int decimals) {
    const double scale = std::pow(10.0, std::abs(decimals));
    // For 1250 and -2 decimals, 12.5 goes to the even 12 and gives 1200.
    return decimals < 0 ? std::nearbyint(value / scale) * scale : std::nearbyint(value * scale) / scale;
}

int roundToInt(double value) { return roundTo<int>(value); }

std::int64_t roundToLong(double value) { return roundTo<std::int64_t>(value); }

std::string plain(double value) { return general(value, doubleDigits); }

std::string plain(float value) { return general(value, floatDigits); }

std::string plain(bool value) { return value ? "True" : "False"; }

std::string fixed(double value, int decimals) { return withDecimals(value, doubleDigits, decimals); }

std::string fixed(float value, int decimals) { return withDecimals(value, floatDigits, decimals); }

std::string upToTwoDecimals(double value) {
    std::string text = fixed(value, 2);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string grouped(double value, std::string_view separator) {
    std::string text = fixed(value, 0);
    // Without this the letters of "Infinity" would be split into groups.
    if (!std::isfinite(value)) return text;
    const int firstDigit = text.starts_with('-');
    // Going from right to left keeps the places still to come valid. In "-123456" the separator
    // goes in at 4, and place 1 is refused, so none follows the minus.
    for (int place = int(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, separator);
    return text;
}

int parseInt(std::string_view text) { return parse<int>(text); }

std::int64_t parseLong(std::string_view text) { return parse<std::int64_t>(text); }

double parseDouble(std::string_view text) { return parse<double>(text); }

}  // namespace numbers
