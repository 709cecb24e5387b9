/*
 * Pins down how numbers are rounded, printed and read from loosely typed JSON. Two rounding rules
 * live side by side: roundToInt and roundEven send halves to the even neighbour, while the pattern
 * functions round the decimal digits away from zero. The values functions convert what was stored
 * and separate a wrong kind of input from one that is too large by the exception they throw.
 */
#include "core/numbers.h"

#include <gmock/gmock.h>

#include "core/values.h"

namespace {

TEST(Numbers, HalvesGoToTheEvenNeighbour) {
    // The last value lies half below INT_MIN, which is even, so it still fits. Its counterpart
    // 2147483647.5 further down would round to 2147483648 and must throw.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}, {-2147483648.5, INT_MIN}};
    for (auto [value, whole] : cases) EXPECT_EQ(numbers::roundToInt(value), whole) << value;
    EXPECT_EQ(numbers::roundEven(0.125, 2), 0.12);
    // Negative digits round left of the point: 250 is 2.5 hundreds, which goes to 2.
    EXPECT_EQ(numbers::roundEven(250, -2), 200);
    for (double bad : {2147483647.5, double(NAN)}) EXPECT_THROW(numbers::roundToInt(bad), std::overflow_error);
}

TEST(Numbers, ThePlainFormHidesBinaryNoise) {
    const std::pair<double, const char*> cases[] = {{12, "12"},         {0.1 + 0.2, "0.3"}, {-0.0, "0"},
                                                    {0.0001, "0.0001"}, {1e-5, "1E-05"},    {1e14, "100000000000000"},
                                                    {1e15, "1E+15"}};
    for (auto [value, text] : cases) EXPECT_EQ(numbers::plain(value), text);
    // Widened to double, 12.34f is about 12.34000015, so a float must be printed at its own
    // precision.
    EXPECT_EQ(numbers::plain(12.34f), "12.34");
}

TEST(Numbers, PatternsRoundDecimalDigitsAwayFromZero) {
    struct Case {
        double value;
        const char *fixed, *upToTwo, *grouped;
    };
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00; working on the decimal digits gives 1.01. A negative value that rounds to zero loses
    // its sign.
    const Case cases[] = {
        {0, "0.00", "0", "0"},
        {0.005, "0.01", "0.01", "0"},
        {-0.004, "0.00", "0", "0"},
        {1.005, "1.01", "1.01", "1"},
        {2.5, "2.50", "2.5", "3"},
        {100, "100.00", "100", "100"},
        {999.999, "1000.00", "1000", "1,000"},
        {-123456.5, "-123456.50", "-123456.5", "-123,457"},
        {1e18, "1000000000000000000.00", "1000000000000000000", "1,000,000,000,000,000,000"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(numbers::fixed(row.value), row.fixed);
        EXPECT_EQ(numbers::upToTwoDecimals(row.value), row.upToTwo);
        EXPECT_EQ(numbers::grouped(row.value, ","), row.grouped);
    }
    EXPECT_EQ(numbers::grouped(-1234567, "\u00A0"), "-1\u00A0234\u00A0567") << "as the caller's language groups";
}

TEST(Values, ConvertFromWhateverKindWasStored) {
    const std::pair<Json, int> integers[] = {{7, 7}, {2.5, 2}, {true, 1}, {" +12 ", 12}, {"-3", -3}, {nullptr, 0}};
    for (const auto& [value, whole] : integers) EXPECT_EQ(values::toInt(value), whole) << value;
    const std::pair<Json, bool> flags[] = {{"True", true}, {"FALSE", false}, {0.5, true}, {0, false}, {nullptr, false}};
    for (const auto& [value, flag] : flags) EXPECT_EQ(values::toFlag(value), flag) << value;
    const std::pair<Json, const char*> texts[] = {{"a", "a"}, {3.0, "3"}, {-4, "-4"}, {true, "True"}, {nullptr, ""}};
    for (const auto& [value, text] : texts) EXPECT_EQ(values::toText(value), text);
    // This is 2^53 + 1, which a double cannot hold, so a detour through double would end in 992.
    EXPECT_EQ(values::toLong(9007199254740993), 9007199254740993);
}

TEST(Values, RefuseTheWrongKindAndWhatDoesNotFit) {
    // The number 2.5 is accepted above, but the text "1.5" is not: texts must be whole numbers.
    for (const Json& bad : {Json(""), Json("1.5"), Json("12x"), Json("+-1"), Json::object()}) {
        EXPECT_THROW(values::toInt(bad), std::invalid_argument) << bad;
    }
    // Well-formed digits that are too large count as overflow, not as a wrong kind. UINT64_MAX
    // would turn into -1 if it were cast to a signed type unchecked.
    for (const Json& bad : {Json(2147483648), Json(UINT64_MAX), Json(1e300), Json("99999999999999999999")}) {
        EXPECT_THROW(values::toInt(bad), std::overflow_error) << bad;
    }
    EXPECT_THROW(values::toFlag("yes"), std::invalid_argument);
    EXPECT_THROW(values::toDouble("nan"), std::invalid_argument);
}

}  // namespace
