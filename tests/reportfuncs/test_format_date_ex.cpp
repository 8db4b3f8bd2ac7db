/*
 * Tests FormatDateEx, which writes a day-count date as a two-digit day, a full month name and a
 * year. Day 0 is 30 December 1899, and the fraction holds the time of day. The selector "TH", in
 * any letter case, gives Thai month names and a year 543 higher, in CP874. Any other selector
 * gives English. The tests also cover millisecond rounding, whole days taken toward zero, dates
 * before year one, and values too large to count in milliseconds.
 */
#include "common/cp874.h"
#include "common/errors.h"
#include "reportfuncs/computations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrova;

namespace {

struct DateCase {
    // The language selector is passed through unchanged, so its letter case is part of what is
    // tested.
    const char* lang;
    double date;
    const char* text; // UTF-8
};

constexpr double march5of2024 = 45356;
// A day has 86,400,000 milliseconds, so this is half a millisecond as a fraction of a day.
constexpr double halfMillisecond = 0.5 / 86'400'000;
constexpr double january1ofYear1 = -693593;

} // namespace

TEST(FormatDateEx, WorkedValues)
{
    // A time of day (+0.75) does not change the date. An empty selector falls back to English.
    const DateCase cases[] = {
        {"th", march5of2024, "05 มีนาคม 2567"}, {"TH", march5of2024 + 0.75, "05 มีนาคม 2567"},
        {"EN", march5of2024, "05 March 2024"}, {"", march5of2024, "05 March 2024"},
        {"TH", 36525, "31 ธันวาคม 2542"},       {"EN", 36525, "31 December 1999"},
        {"EN", 0, "30 December 1899"},         {"EN", 45322, "31 January 2024"},
        {"TH", 45323, "01 กุมภาพันธ์ 2567"},      {"EN", 45351, "29 February 2024"},
        {"EN", -36522, "01 January 1800"},     {"EN", -36464, "28 February 1800"},
        {"EN", -36463, "01 March 1800"}, // 1800 is no leap year
        {"EN", 2958465, "31 December 9999"},   {"EN", 2958466, "01 January 10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp874ToUtf8(FormatDateEx(c.lang, c.date)), c.text) << "lang=" << c.lang << " date=" << c.date;
}

TEST(FormatDateEx, EveryMonthName)
{
    // These names are UTF-8 literals, so only the Thai result is converted before comparing. The
    // English result is compared as it stands.
    const char* thai[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",  "เมษายน", "พฤษภาคม",  "มิถุนายน",
                          "กรกฎาคม", "สิงหาคม",  "กันยายน", "ตุลาคม",  "พฤศจิกายน", "ธันวาคม"};
    const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    // The 15th of each month of 2023; 15 January 2023 is day 44941.
    const int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    for (int month = 0; month < 12; ++month) {
        // For example, with month index 2: 44941 + 59 is 15 March 2023.
        const double date = 44941 + daysBefore[month];
        EXPECT_EQ(cp874ToUtf8(FormatDateEx("TH", date)), std::string("15 ") + thai[month] + " 2566") << month + 1;
        EXPECT_EQ(FormatDateEx("EN", date), std::string("15 ") + english[month] + " 2023") << month + 1;
    }
}

// The value is rounded to the millisecond and whole days are taken toward zero, so times before 30 December
// 1899 count from the day after their date, and half a millisecond before midnight is the next day.
TEST(FormatDateEx, RoundsToTheMillisecondAndCutsTowardZero)
{
    const DateCase cases[] = {
        {"EN", march5of2024 - halfMillisecond * 0.9, "05 March 2024"},
        {"EN", march5of2024 - halfMillisecond * 1.5, "04 March 2024"},
        {"EN", march5of2024 + 1 - halfMillisecond * 0.9, "06 March 2024"},
        {"EN", -0.5, "30 December 1899"},
        {"EN", -1, "29 December 1899"},
        {"EN", -1.75, "29 December 1899"},
        {"EN", -halfMillisecond * 0.9, "30 December 1899"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateEx(c.lang, c.date), c.text) << "date=" << c.date;
}

TEST(FormatDateEx, BeforeYearOneGivesZeros)
{
    const DateCase cases[] = {
        {"EN", january1ofYear1, "01 January 1"},
        {"TH", january1ofYear1, "01 มกราคม 544"},
        {"EN", january1ofYear1 - 0.5, "01 January 1"}, // toward zero stays on day 1
        {"EN", january1ofYear1 - 1, "00  0"},
        {"TH", january1ofYear1 - 1, "00  543"},
        {"EN", -1e9, "00  0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp874ToUtf8(FormatDateEx(c.lang, c.date)), c.text) << "lang=" << c.lang << " date=" << c.date;
}

TEST(FormatDateEx, ValuesBeyondTheMillisecondCountRaise)
{
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12, -1e12})
        EXPECT_THROW(FormatDateEx("EN", bad), EInvalidOp) << bad;
    EXPECT_EQ(FormatDateEx("EN", 1e11), "11 September 273792600");
}
