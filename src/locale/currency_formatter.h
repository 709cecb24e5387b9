#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Writes amounts of money as a locale does.
///
/// In a pattern, "!" stands for the symbol, "#" for a digit, "0" for a digit that is always written, "," for a group
/// boundary and "." for the decimal point. After a ";" may come a pattern for negative amounts, and after another the
/// text for zero.
class currencyFormatter {
public:
    /// Either an alias of the locale `h`, or a pattern with its group and decimal separators.
    struct Locale {
        std::string h, p, g, d;
    };

    /// Whatever is given replaces what the tables say.
    struct Options {
        std::string currency = "USD";
        std::optional<std::string> locale, symbol, pattern, decimal, group;
        int decimalDig = -1;  ///< Below 0, the pattern's count of decimals holds.
    };

    /// One part of a pattern, taken apart.
    struct Pattern {
        int decimalPlaces = 0;
        std::string frontPadding, backPadding;
        std::vector<int> groupLengths;
        int zeroLength = 0;
        std::string symbol, decimal, group;
    };

    /// By currency code. Most symbols are HTML character references, and are written out as such.
    static std::map<std::string, std::string> symbols;
    static const std::map<std::string, std::string> defaultLocales;
    static const std::map<std::string, Locale> locales;

    /// Raises std::invalid_argument for an unknown locale, or a currency that has no default locale.
    static std::string format(float amount, const Options& options) { return getFormatter(amount, options); }
    static std::string getFormatter(float amount, const Options& options);

    static Pattern encodePattern(std::string_view part);
    /// The amount without its sign, which is the pattern's to write.
    static std::string format(float amount, const Pattern& pattern, std::string_view symbol);
    static std::string structFormattedNumber(float amount, const Pattern& positive, const Pattern& negative,
                                             const std::string& zero, std::string_view symbol);
    static std::string pad(std::string digits, int width);
    static std::string toFixed(float amount, int decimals);

    static void formatAll() {}
    static void formatEach() {}
};
