/*
 * Tests the number conversions. FloatText formats a long double to at most 15 significant digits,
 * switching to an E form for very small or very large values. StrToInt and StrToFloat parse text
 * and throw EConvertError with the rejected text quoted in the message.
 */
#include "common/errors.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrova;

struct FloatCase {
    long double value;
    const char* text;
};

TEST(FloatText, WorkedValues)
{
    // 0.1 + 0.2 prints as 0.3 because rounding to 15 digits hides the binary error. 0.0001 stays
    // plain while 0.00001 takes the E form, and 1e15 is the first whole number written in E form.
    const FloatCase cases[] = {
        {0, "0"},
        {0.05L, "0.05"},
        {1234567.25L, "1234567.25"},
        {12000000, "12000000"},
        {-2, "-2"},
        {0.1 + 0.2, "0.3"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.000015L, "1.5E-5"},
        {1e15L, "1E15"},
        {1.5e15L, "1.5E15"},
        {999999999999999.0L, "999999999999999"},
        {99999999999 + 1.0L, "100000000000"},
        {1234.5678, "1234.5678"},
        {2.05, "2.05"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {9.9999999999999999e14L, "1E15"}, // rounding carries into a new digit and changes the form
        {-0.5, "-0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatText(c.value), c.text) << "value=" << static_cast<double>(c.value);
}

TEST(StrToInt, ReadsDigitsWithinThe32BitRange)
{
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("000123"), 123);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RefusesEverythingElseWithTheConversionError)
{
    // The rejected inputs are empty text, the exponent form, one past the 32-bit maximum, trailing
    // letters, a leading space, a fraction and a lone sign.
    for (const char* text : {"", "1E15", "2147483648", "12a", " 1", "1.5", "-"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(StrToFloat, ReadsDecimalTextAndRefusesTheRest)
{
    EXPECT_EQ(StrToFloat("12345678901"), 12345678901.0);
    // Unlike StrToInt, StrToFloat accepts surrounding spaces.
    EXPECT_EQ(StrToFloat(" -2.5 "), -2.5);
    EXPECT_EQ(StrToFloat("1.5E-5"), 1.5e-5);
    EXPECT_EQ(StrToFloat("+.5"), 0.5);
    // 000000000-2 is what PadLeft makes of -2 with zero fill, so a number padded that way does not
    // read back.
    for (const char* text : {"", "000000000-2", "1,5", "E5", "1e", "abc"}) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}
