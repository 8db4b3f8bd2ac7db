/*
 * Checks that Length keeps a whole number of micrometres, converting millimetres, inches and
 * points by rounding to the nearest micrometre, and that it converts back, scales, subtracts and
 * compares.
 */
#include "report/model/length.h"

#include <gtest/gtest.h>

using kestrova::report::Length;

struct LengthCase {
    const char* what;
    Length length;
    std::int64_t micrometres;
};

TEST(Length, EveryUnitComesToMicrometres)
{
    // An inch is 25400 µm, so 0.25 in is 6350 µm and 8.5 in is 215900 µm; -0.0005 mm is -0.5 µm,
    // which becomes -1.
    const LengthCase cases[] = {
        {"25 mm", Length::mm(25), 25000},
        {"6.35 mm (a quarter inch)", Length::mm(6.35), 6350},
        {"a quarter inch", Length::inches(0.25), 6350},
        {"Letter width 8.5 in", Length::inches(8.5), 215900},
        {"72 points are an inch", Length::points(72), 25400},
        {"10 points", Length::points(10), 3528}, // 3527.78 rounds up
        {"-0.0005 mm rounds away from zero", Length::mm(-0.0005), -1},
        {"13229 um", Length::micrometres(13229), 13229},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.length.micrometres(), c.micrometres) << c.what;
}

TEST(Length, ConvertsBackAndCalculates)
{
    const Length width = Length::micrometres(215900);
    EXPECT_DOUBLE_EQ(width.toMm(), 215.9);
    EXPECT_DOUBLE_EQ(width.toInches(), 8.5);
    EXPECT_DOUBLE_EQ(Length::inches(1).toPoints(), 72.0);
    EXPECT_DOUBLE_EQ(Length::inches(2).toPixels(300), 600.0);
    // 215900 µm less two 6350 µm margins is 203200 µm, the default column width of a Letter page.
    EXPECT_EQ(width - Length::micrometres(6350) * 2, Length::micrometres(203200));
    // 1 mm and 1.001 mm are 1000 and 1001 µm, so the comparison works on whole micrometres.
    EXPECT_LT(Length::mm(1), Length::mm(1.001));
}
