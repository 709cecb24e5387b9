/*
 * Checks amounts written for chosen currencies, locales and overriding options, then the tables
 * that the formatter reads. The table test follows each locale row to the one that holds its
 * format, so a dangling reference, a pattern without a place for the symbol, or a default locale
 * that does not exist fails here.
 */
#include "locale/currency_formatter.h"

#include <gmock/gmock.h>

#include "core/string_utility.h"

namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

TEST(CurrencyFormatter, WritesAmountsAsTheirLocaleDoes) {
    struct Case {
        float amount;
        currencyFormatter::Options options;
        const char* text;  ///< With "_" for the no-break space.
    };
    // Without a locale, the currency's default one decides, and the remaining options override
    // single parts of it. A pattern may hold three forms split by semicolons, for positive,
    // negative and zero: 0 with "!0;(!0);no !" takes the third and gives "no $".
    const Case cases[] = {
        {1234.5, {}, "$1,234.50"},
        {-1234.5, {.currency = "usd"}, "-$1,234.50"},
        {0, {}, "$0.00"},
        {123, {}, "$123.00"},
        {1234.5, {.currency = "EUR"}, "1.234,50_&#x20ac;"},
        {1234567, {.currency = "EUR", .locale = "fr"}, "1_234_567,00_&#x20ac;"},
        {1234.5, {.currency = "EUR", .locale = "lv"}, "1234,50_&#x20ac;"},
        {1234567, {.currency = "INR"}, "&#x20b9;_12,34,567.00"},
        {1234567, {.currency = "JPY"}, "1,234,567.00&#xa5;"},
        {-5, {.currency = "CHF"}, "&#x43;&#x48;&#x46;-5.00"},
        {0, {.currency = "CHF"}, "&#x43;&#x48;&#x46;_0.00"},
        {1234.5, {.currency = "MXN"}, "MX$1,234.50"},
        {1, {.currency = "RON", .locale = "en"}, "RON1.00"},
        {1234.4f, {.decimalDig = 0}, "$1,234"},
        {12.5, {.symbol = "US$"}, "US$12.50"},
        {0, {.pattern = "!0;(!0);no !"}, "no $"},
        {7, {.pattern = "000 !"}, "007 $"},
        {1234, {.pattern = "#,.0", .decimal = "d"}, "1234d0"},
    };
    for (const Case& row : cases) {
        // Making the no-break space visible also makes an ordinary space in the result fail,
        // though the two look alike.
        EXPECT_EQ(StringUtility::ReplaceAll(currencyFormatter::format(row.amount, row.options), "\u00A0", "_"),
                  row.text);
    }
    EXPECT_THROW(currencyFormatter::format(1, {.currency = "CUC"}), std::invalid_argument);
    EXPECT_THROW(currencyFormatter::format(1, {.locale = "xx"}), std::invalid_argument);
}

TEST(CurrencyFormatter, TablesAreCompleteAndEveryRowLeadsToAFormat) {
    const auto& locales = currencyFormatter::locales;
    EXPECT_EQ(currencyFormatter::symbols.size(), 152u);
    EXPECT_EQ(currencyFormatter::defaultLocales.size(), 155u);
    EXPECT_EQ(locales.size(), 716u);

    std::set<std::string> patterns;
    std::map<std::string, int> groups;
    for (const auto& [id, row] : locales) {
        // A row with h set borrows the format of the row it names. Only one step is followed, so h
        // must name a row with a usable pattern of its own; at() throws if there is none by that
        // name.
        const auto& format = row.h.empty() ? row : locales.at(row.h);
        EXPECT_THAT(format.p, testing::HasSubstr("!")) << id;
        EXPECT_NE(format.g, format.d) << id;
        patterns.insert(format.p);
        // Borrowing rows are left out, so the counts below add up to 240 formats for 716 rows.
        if (row.h.empty()) ++groups[row.g];
    }
    EXPECT_EQ(patterns.size(), 17u);
    EXPECT_THAT(groups,
                UnorderedElementsAre(Pair(",", 109), Pair(".", 69), Pair("\u00A0", 56), Pair("'", 3), Pair("’", 3)));
    for (const auto& [currency, id] : currencyFormatter::defaultLocales) EXPECT_TRUE(locales.contains(id)) << currency;
}

}  // namespace
