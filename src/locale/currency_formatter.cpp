/*
 * Turns an amount and its options into text in three steps. getFormatter picks the locale, symbol
 * and separators, encodePattern splits each pattern part into paddings and digit counts, and
 * format puts the digits between the paddings. The mark "!" stays in the paddings until the symbol
 * replaces it at the very end.
 */
#include "locale/currency_formatter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/numbers.h"
#include "core/string_utility.h"

namespace {

using Pattern = currencyFormatter::Pattern;

constexpr std::string_view numberCharacters = "#0,.";

const auto& rowOf(const auto& table, const std::string& key, std::string_view what) {
    const auto found = table.find(key);
    if (found == table.end()) throw std::invalid_argument(fmt::format("Unknown {} \"{}\"", what, key));
    return found->second;
}

/// The last length counts first, and the second repeats. The first is what stands before any boundary: it is not used.
std::string inGroups(std::string digits, const Pattern& pattern) {
    if (pattern.groupLengths.size() < 2) return digits;
    std::size_t entry = pattern.groupLengths.size() - 1;
    // With the lengths {1, 2, 3} of "#,##,##0.00", "1234567" loses 3 digits from the right, then
    // 2, and becomes "12,34,567". The comparison is strict, so "123" gets no leading separator. A
    // length of 0 ends the loop, which could not advance with it.
    for (int left = int(digits.size()); pattern.groupLengths[entry] > 0 && left > pattern.groupLengths[entry];) {
        left -= pattern.groupLengths[entry];
        digits.insert(left, pattern.group);
        if (entry > 1) --entry;
    }
    return digits;
}

}  // namespace

std::string currencyFormatter::getFormatter(float amount, const Options& options) {
    const std::string currency = StringUtility::ToUpper(options.currency);
    const Locale& named =
        rowOf(locales, options.locale ? *options.locale : rowOf(defaultLocales, currency, "currency"), "locale");
    // An alias is followed once, so its target must be a row with a pattern of its own.
    const Locale& locale = named.h.empty() ? named : rowOf(locales, named.h, "locale");
    // RON has no symbol row, for example, and is written as "RON".
    const std::string symbol = options.symbol.value_or(symbols.contains(currency) ? symbols.at(currency) : currency);

    const std::string parts = options.pattern.value_or(locale.p);
    const auto partCount = std::ranges::count(parts, ';') + 1;
    const auto part = [&](int index) { return StringUtility::ParseStr(parts, ';', index); };
    const auto encode = [&](const std::string& text) {
        Pattern pattern = encodePattern(text);
        pattern.symbol = symbol;
        pattern.decimal = options.decimal.value_or(locale.d);
        pattern.group = options.group.value_or(locale.g);
        if (options.decimalDig >= 0) pattern.decimalPlaces = options.decimalDig;
        return pattern;
    };

    // Without a second part, "!#,##0.00" gives "-!#,##0.00" for negative amounts, so -5 dollars
    // becomes "-$5.00".
    const Pattern positive = encode(part(0)), negative = encode(partCount > 1 ? part(1) : "-" + part(0));
    // The symbol goes into the zero text later, and only once.
    const std::string zero = partCount > 2 ? part(2) : format(0, positive, "!");
    return structFormattedNumber(amount, positive, negative, zero, symbol);
}

Pattern currencyFormatter::encodePattern(std::string_view part) {
    // The min turns npos into the length, so a part without number characters becomes front
    // padding as a whole.
    const std::size_t start = std::min(part.find_first_of(numberCharacters), part.size());
    const std::size_t end = std::min(part.find_first_not_of(numberCharacters, start), part.size());
    Pattern pattern{.frontPadding = std::string(part.substr(0, start)), .backPadding = std::string(part.substr(end))};

    int digits = 0;
    bool inDecimals = false;
    for (const char c : part.substr(start, end - start)) {
        if (c == ',' || c == '.') {
            // "#,##0.00" yields {1, 3}. A point does not reset digits, so in "##0.00,#!" the later
            // comma records 3 once more, and {3, 3} still groups by threes.
            pattern.groupLengths.push_back(digits);
            if (c == ',') digits = 0;
            if (c == '.') inDecimals = true;
        } else if (c == '0' && inDecimals) {
            ++pattern.decimalPlaces;
        } else {
            ++digits;
            if (c == '0') ++pattern.zeroLength;
        }
    }
    if (!inDecimals && end < part.size()) pattern.groupLengths.push_back(digits);
    return pattern;
}

std::string currencyFormatter::format(float amount, const Pattern& pattern, std::string_view symbol) {
    const std::string number = toFixed(std::abs(amount), pattern.decimalPlaces);
    const std::size_t point = number.find('.');
    const std::string whole = pad(inGroups(number.substr(0, point), pattern), pattern.zeroLength);
    // With no decimals the number has no point, and the decimal separator is left out too.
    const std::string fraction = point == number.npos ? "" : pattern.decimal + number.substr(point + 1);
    return StringUtility::ReplaceAll(pattern.frontPadding + whole + fraction + pattern.backPadding, "!", symbol);
}

std::string currencyFormatter::structFormattedNumber(float amount, const Pattern& positive, const Pattern& negative,
                                                     const std::string& zero, std::string_view symbol) {
    // Only an exact zero takes the zero text; 0.001 goes through the positive pattern.
    if (amount == 0) return StringUtility::ReplaceAll(zero, "!", symbol);
    return format(amount, amount > 0 ? positive : negative, symbol);
}

std::string currencyFormatter::pad(std::string digits, int width) {
    // "5" at width 3 becomes "005", and a longer text stays whole. fmt refuses a negative width,
    // hence the max.
    return fmt::format("{:0>{}}", digits, std::max(width, 0));
}

std::string currencyFormatter::toFixed(float amount, int decimals) { return numbers::fixed(amount, decimals); }
