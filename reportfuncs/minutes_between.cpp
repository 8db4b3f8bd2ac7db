#include "computations.h"

#include "common/errors.h"

#include <cmath>

namespace kestrova {

std::int32_t MinutesBetween(double aNow, double aThen)
{
    constexpr double minutesPerDay = 1440;
    const double span = aNow < aThen ? aThen - aNow : aNow - aThen;
    const double minutes = std::trunc(minutesPerDay * span);
    if (!(minutes < 0x1p63))
        throw EInvalidOp();
    // The script's Integer keeps the low 32 bits of the 64-bit count.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(minutes)));
}

} // namespace kestrova
