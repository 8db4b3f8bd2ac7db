/*
 * Exposes the date and time helpers to scripts as standard functions. Each wrapper has the plain
 * C++ signature its declaration text describes: TDateTime as double, Integer as std::int32_t and
 * string as std::string. registerDateTimeFunctions adds them all with TraDateTimeFunction as their
 * function class. Each field wrapper decodes the whole value to return one part, and the
 * formatting wrappers use the fixed dd/mm/yyyy and hh:nn:ss formats rather than any locale.
 */
#include "internal/date_time.h"
#include "internal/date_time_format.h"
#include "internal/standard_function.h"
#include "internal/standard_library.h"

#include <cmath>

namespace kestrova::script::internal {

namespace {

using D = TraDateTimeFunction;

double now()
{
    return currentDateTime();
}
double date()
{
    // Truncation drops the time of day; for negative values it moves toward zero.
    return std::trunc(currentDateTime());
}
double time()
{
    return currentDateTime() - std::trunc(currentDateTime());
}
double encodeDateParts(std::int32_t y, std::int32_t m, std::int32_t d)
{
    return encodeDate(y, m, d);
}
double encodeTimeParts(std::int32_t h, std::int32_t n, std::int32_t s, std::int32_t z)
{
    return encodeTime(h, n, s, z);
}

// Years beyond the Integer range cannot come from a finite TDateTime short of 5.8 million years.
std::int32_t yearOf(double t)
{
    return static_cast<std::int32_t>(decodeDateTime(t).year);
}
std::int32_t monthOf(double t)
{
    return decodeDateTime(t).month;
}
std::int32_t dayOf(double t)
{
    return decodeDateTime(t).day;
}
std::int32_t hourOf(double t)
{
    return decodeDateTime(t).hour;
}
std::int32_t minuteOf(double t)
{
    return decodeDateTime(t).minute;
}
std::int32_t secondOf(double t)
{
    return decodeDateTime(t).second;
}
std::int32_t dayOfWeek(double t)
{
    // 1 is Sunday and 7 is Saturday, as decodeDateTime numbers them.
    return decodeDateTime(t).dayOfWeek;
}
double incDay(double t, std::int32_t days)
{
    // Adds whole days and keeps the time of day, so 0.5 plus 1 is 1.5.
    return t + days;
}

std::string formatDateTimeText(std::string format, double t)
{
    return formatDateTime(format, t);
}
std::string dateToStr(double t)
{
    return formatDateTime(shortDateFormat, t);
}
std::string timeToStr(double t)
{
    return formatDateTime(longTimeFormat, t);
}
std::string dateTimeToStr(double t)
{
    // The c specifier gives the short date and, unless the time is exactly midnight, a space and
    // the long time.
    return formatDateTime("c", t);
}
double strToDate(std::string text)
{
    // Accepts only day/month/year digits; anything else throws EConvertError.
    return parseDate(text);
}

} // namespace

void registerDateTimeFunctions(TraFunctionRegistry& r)
{
    // Each declaration text is paired with the wrapper named after it, and their parameter counts
    // and types line up one to one.
    registerStandard<D, "function Now: TDateTime;", now>(r);
    registerStandard<D, "function Date: TDateTime;", date>(r);
    registerStandard<D, "function Time: TDateTime;", time>(r);
    registerStandard<D, "function EncodeDate(Year: Integer; Month: Integer; Day: Integer): TDateTime;",
                     encodeDateParts>(r);
    registerStandard<D, "function EncodeTime(Hour: Integer; Min: Integer; Sec: Integer; MSec: Integer): TDateTime;",
                     encodeTimeParts>(r);
    registerStandard<D, "function YearOf(const AValue: TDateTime): Integer;", yearOf>(r);
    registerStandard<D, "function MonthOf(const AValue: TDateTime): Integer;", monthOf>(r);
    registerStandard<D, "function DayOf(const AValue: TDateTime): Integer;", dayOf>(r);
    registerStandard<D, "function HourOf(const AValue: TDateTime): Integer;", hourOf>(r);
    registerStandard<D, "function MinuteOf(const AValue: TDateTime): Integer;", minuteOf>(r);
    registerStandard<D, "function SecondOf(const AValue: TDateTime): Integer;", secondOf>(r);
    registerStandard<D, "function DayOfWeek(const DateTime: TDateTime): Integer;", dayOfWeek>(r);
    registerStandard<D, "function IncDay(const AValue: TDateTime; const ANumberOfDays: Integer): TDateTime;", incDay>(
        r);
    registerStandard<D, "function FormatDateTime(const Format: string; DateTime: TDateTime): string;",
                     formatDateTimeText>(r);
    registerStandard<D, "function DateToStr(const DateTime: TDateTime): string;", dateToStr>(r);
    registerStandard<D, "function TimeToStr(const DateTime: TDateTime): string;", timeToStr>(r);
    registerStandard<D, "function DateTimeToStr(const DateTime: TDateTime): string;", dateTimeToStr>(r);
    registerStandard<D, "function StrToDate(const S: string): TDateTime;", strToDate>(r);
}

} // namespace kestrova::script::internal
