#pragma once

#include <cstdint>

namespace kestrova {

// `number` rounded to `precision` decimal places (a negative precision rounds to tens, hundreds, ...) the way
// the report function FRound always has: cut one place further toward zero, add one unit of that place away
// from zero, and round the sum to the nearest at `precision` places, all in x87 extended precision. The binary
// value decides near a boundary: 1.15 at 1 place gives the double just above 1.2, 34.0975 at 3 places 34.097.
// Raises EInvalidOp for an infinite or NaN number, for a scaled value beyond the 64-bit integers and for a
// precision outside -127 to 127; the rounding mode is round-to-nearest again on every way out.
double FRound(double number, std::int32_t precision);

} // namespace kestrova
