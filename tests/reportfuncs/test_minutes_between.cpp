/*
 * Tests MinutesBetween, which gives the whole minutes between two day-count times. Swapping the
 * two times gives the same count, and a part minute is dropped. The count is cut to its low 32
 * bits as a signed integer. NaN, infinity and counts beyond 64 bits raise EInvalidOp.
 */
#include "common/errors.h"
#include "reportfuncs/computations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrova;

namespace {
struct MinutesCase {
    double now;
    double then;
    std::int32_t minutes;
};
} // namespace

TEST(MinutesBetween, WorkedValues)
{
    const MinutesCase cases[] = {
        {0.5, 0.25, 360},
        {0.25, 0.5, 360},
        {0.4201388888888889, 0.4166666666666667, 4}, // a hair short of five minutes
        {45292.42013888889, 45292.416666666664, 5},
        {45292.99930555555, 45292, 1438}, // a hair short of 1439
        {45292, 45292, 0},
        {45293, 45292, 1440},
        {-1, 1, 2880},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinutesBetween(c.now, c.then), c.minutes) << "now=" << c.now << " then=" << c.then;
        // Each case is also checked with the two arguments swapped.
        EXPECT_EQ(MinutesBetween(c.then, c.now), c.minutes) << "now=" << c.then << " then=" << c.now;
    }
}

// 2^31 minutes are 1491308.0888... days; the script's Integer keeps the low 32 bits.
TEST(MinutesBetween, CountKeepsItsLow32Bits)
{
    // 1491308 days times 1440 is 2147483520 minutes, just under 2^31.
    EXPECT_EQ(MinutesBetween(1491308, 0), 2147483520);
    EXPECT_EQ(MinutesBetween(1491309, 0), -2147482336); // 2147484960 - 2^32
    // 2982616.25 days times 1440 is 4294967400 minutes. Minus 2^32 (4294967296), that leaves 104.
    EXPECT_EQ(MinutesBetween(2982616.25, 0), 104);      // 4294967400 minutes, past 2^32
}

TEST(MinutesBetween, CountsBeyond64BitsRaise)
{
    EXPECT_THROW(MinutesBetween(std::numeric_limits<double>::quiet_NaN(), 0), EInvalidOp);
    EXPECT_THROW(MinutesBetween(std::numeric_limits<double>::infinity(), 0), EInvalidOp);
    // The difference is 2e300 days, far beyond a 64-bit minute count.
    EXPECT_THROW(MinutesBetween(1e300, -1e300), EInvalidOp);
}
