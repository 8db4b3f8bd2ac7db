/*
 * Tests FRound, which rounds a double to a number of decimal places. A negative precision rounds
 * to tens, hundreds and so on, and the ties 2.5 and -2.5 go to 3 and -3. Bad precisions,
 * infinities, NaN and overflow raise EInvalidOp. After every case, including the errors, the test
 * checks that the floating-point rounding mode is round-to-nearest again.
 */
#include "common/errors.h"
#include "reportfuncs/computations.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

using namespace kestrova;

namespace {

struct FRoundCase {
    double number;
    std::int32_t precision;
    double result;
};

// Round-to-nearest for both the x87 unit (long double) and SSE (double), checked by rounding 2.7 at run time.
void expectRoundToNearest(const char* after)
{
    // The test checks both the reported mode and actual rounding, for long double and double. A
    // toward-zero or downward mode left behind would turn 2.7 into 2.
    EXPECT_EQ(std::fegetround(), FE_TONEAREST) << after;
    // volatile keeps the compiler from folding the rounding at compile time, so it happens under
    // the live mode.
    volatile long double extended = 2.7L;
    volatile double plain = 2.7;
    EXPECT_EQ(std::llrintl(extended), 3) << after;
    EXPECT_EQ(std::lrint(plain), 3) << after;
}

} // namespace

TEST(FRound, WorkedValues)
{
    const FRoundCase cases[] = {
        {2.345, 2, 2.35},
        {-2.345, 2, -2.35},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {2.4, 0, 2},
        {1.005, 2, 1.01},
        {2.344, 2, 2.34},
        {2.675, 2, 2.68},
        {0.125, 2, 0.13},
        {99.995, 2, 100},
        {1.15, 1, 1.2000000000000002}, // 12 x the double nearest 0.1 ties and goes to the even neighbour
        {34.0975, 3, 34.097},          // the cut lands just below 34.0975, so the sum does not reach it
        {1234.5, -2, 1200},
        {0, 2, 0},
        {-0.0, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FRound(c.number, c.precision), c.result) << "number=" << c.number << " precision=" << c.precision;
        expectRoundToNearest("after a worked value");
    }
}

TEST(FRound, ResultsThatAreNotTheDecimalRounding)
{
    // The results are binary doubles reached by the routine's own arithmetic. They are not always
    // the double nearest the decimal answer: 1.15 at one place gives the double just above 1.2.
    EXPECT_NE(FRound(1.15, 1), 1.2);
    EXPECT_EQ(FRound(1.15, 1), std::nextafter(1.2, 2.0));
    EXPECT_NE(FRound(34.0975, 3), 34.098);
}

TEST(FRound, PrecisionsAtTheEdgesOfTheDigitCounts)
{
    // Precisions from -127 to 127 are accepted, and 128 or -128 onward throw.
    EXPECT_EQ(FRound(0, 127), 0);
    EXPECT_EQ(FRound(0.3, -127), 0);
    // Precision -3 rounds to thousands, so 5678 becomes 6000.
    EXPECT_EQ(FRound(5678, -3), 6000);
    for (const std::int32_t bad :
         {128, -128, 1000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_THROW(FRound(1, bad), EInvalidOp) << "precision=" << bad;
        expectRoundToNearest("after a refused precision");
    }
}

TEST(FRound, OverflowAndNotANumberRaiseAndRestoreRoundToNearest)
{
    const FRoundCase cases[] = {
        {std::numeric_limits<double>::infinity(), 2, 0},
        {-std::numeric_limits<double>::infinity(), 2, 0},
        {std::numeric_limits<double>::quiet_NaN(), 2, 0},
        {1e18, 1, 0},    // 10^20 after scaling
        {-9.3e17, 0, 0}, // beyond -2^63 in the cut, under the toward-zero mode
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means no exception was thrown. Either way the rounding mode
            // is checked afterwards.
            FRound(c.number, c.precision);
            ADD_FAILURE() << "no error for number=" << c.number << " precision=" << c.precision;
        } catch (const EInvalidOp& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
        expectRoundToNearest("after an error");
    }
}
