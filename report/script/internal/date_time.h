#pragma once

#include "report/script/formats.h"

#include <cstdint>

namespace kestrova::script::internal {

// A TDateTime's calendar and clock parts. The value is rounded to the millisecond; whole days count toward
// zero from 30 December 1899 in the proleptic Gregorian calendar, and the time of day of a negative value is
// its fraction's absolute value, as Delphi reads it.
struct DateTimeParts {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 0; // 1 = Sunday ... 7 = Saturday
};

// Raises "Invalid floating point operation" for a value whose milliseconds do not fit 64 bits.
DateTimeParts decodeDateTime(double dateTime);

// Raise EConvertError "Invalid argument to date encode" / "... time encode" for parts out of range.
double encodeDate(std::int32_t year, std::int32_t month, std::int32_t day);
double encodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

} // namespace kestrova::script::internal
