// Compiled with -frounding-math: the steps switch the rounding mode, so nothing may be folded or moved across.
#include "fround.h"

#include "errors.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrova {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "FRound needs the x87 extended format");

// Switches the thread's rounding mode (x87 and SSE alike) for a scope, and back to round-to-nearest on every
// way out, errors included.
class RoundingModeScope {
public:
    explicit RoundingModeScope(int mode) { std::fesetround(mode); }
    ~RoundingModeScope() { std::fesetround(FE_TONEAREST); }
    RoundingModeScope(const RoundingModeScope&) = delete;
    RoundingModeScope& operator=(const RoundingModeScope&) = delete;
};

// 10^exponent by repeated squaring, each product rounded to extended under the current mode (exact up to 10^27).
long double powerOfTen(unsigned exponent)
{
    long double result = 1;
    long double square = 10;
    while (exponent != 0) {
        if (exponent & 1U)
            result *= square;
        exponent >>= 1U;
        if (exponent != 0)
            square *= square;
    }
    return result;
}

// 10^digits rounded to double under the current mode; for a negative count the reciprocal of 10^|digits|.
double scaleFactor(std::int8_t digits)
{
    if (digits < 0)
        return static_cast<double>(1.0L / powerOfTen(static_cast<unsigned>(-digits)));
    return static_cast<double>(powerOfTen(static_cast<unsigned>(digits)));
}

// The value rounded at decimal digit `digits` (-2: hundredths) under the current rounding mode.
double scaledRound(double value, std::int8_t digits)
{
    const double factor = scaleFactor(digits);
    const long double quotient = static_cast<long double>(value) / factor;
    // llrintl follows the rounding mode and flags NaN, infinity and values beyond 64 bits as invalid.
    std::feclearexcept(FE_INVALID);
    const long long whole = std::llrintl(quotient);
    if (std::fetestexcept(FE_INVALID))
        throw EInvalidOp();
    return static_cast<double>(static_cast<long double>(whole) * factor);
}

// The digit counts travel as signed 8-bit values.
std::int8_t digitCount(std::int64_t count)
{
    if (count < std::numeric_limits<std::int8_t>::min() || count > std::numeric_limits<std::int8_t>::max())
        throw EInvalidOp();
    return static_cast<std::int8_t>(count);
}

} // namespace

double FRound(double number, std::int32_t precision)
{
    const std::int8_t cutDigits = digitCount(-std::int64_t{precision} - 1);
    const std::int8_t roundDigits = digitCount(-std::int64_t{precision});

    double unit = scaleFactor(cutDigits);
    if (number < 0)
        unit = -unit;

    double truncated = 0;
    {
        const RoundingModeScope towardZero(FE_TOWARDZERO);
        truncated = scaledRound(number, cutDigits);
    }
    const auto sum = static_cast<double>(static_cast<long double>(truncated) + unit);
    return scaledRound(sum, roundDigits);
}

} // namespace kestrova
