/*
 * Converts between TDateTime values and calendar and clock parts, using the proleptic Gregorian
 * calendar counted from 1 March of year 0. A TDateTime is a double whose whole part counts days
 * and whose fraction is the time of day. Encoding checks every part and throws EConvertError.
 * Decoding rounds to the millisecond first and numbers weekdays from 1 for Sunday to 7 for
 * Saturday. currentDateTime builds the local time through the same encoders.
 */
#include "internal/date_time.h"

#include "common/errors.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kestrova::script::internal {

namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;
// Days from 1 March of year 0 to 30 December 1899, the day TDateTime counts from.
constexpr std::int64_t epochFromMarch0 = 693'899;

// Days since 1 March of year 0 from a proleptic Gregorian date (after Howard Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    // Counting years from March puts the leap day last, so January and February belong to the
    // previous year.
    year -= month <= 2;
    // This is floor division for negative years; each 400-year era has 146097 days.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0 here, and (153*m+2)/5 gives the days before month m: 31 for April, where
    // m=1.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

bool isLeapYear(std::int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

} // namespace

DateTimeParts decodeDateTime(double dateTime)
{
    // Rounding to whole milliseconds first means a value just under a millisecond boundary decodes
    // as that boundary, not one below it.
    const double scaled = std::nearbyint(dateTime * millisecondsPerDay);
    // The test is negated so that NaN is also rejected; the bound keeps the cast within a 64-bit
    // integer.
    if (!(std::fabs(scaled) < 9.2e18))
        throw EInvalidOp();
    const auto total = static_cast<std::int64_t>(scaled);
    // Both steps divide toward zero and the time is the remainder's magnitude, so -1.25 decodes as
    // day -1 at 06:00.
    const std::int64_t days = total / millisecondsPerDay;
    const std::int64_t time = std::llabs(total % millisecondsPerDay);

    DateTimeParts parts;
    // This reverses daysFromCivil after shifting day 0 to 1 March of year 0.
    const std::int64_t z = days + epochFromMarch0;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    parts.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    parts.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    parts.year = yearOfEra + era * 400 + (parts.month <= 2);
    // 30 December 1899 was a Saturday.
    parts.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
    parts.hour = static_cast<int>(time / 3'600'000);
    parts.minute = static_cast<int>(time / 60'000 % 60);
    parts.second = static_cast<int>(time / 1000 % 60);
    parts.millisecond = static_cast<int>(time % 1000);
    return parts;
}

double encodeDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    // February's 28 days gain one in leap years through the added comparison.
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > monthDays[month - 1] + (month == 2 && isLeapYear(year)))
        throw EConvertError("Invalid argument to date encode");
    // For example, 30 December 1899 encodes as 0 and the next day as 1.
    return static_cast<double>(daysFromCivil(year, month, day) - epochFromMarch0);
}

double encodeTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    // For example, 12:00:00.000 is 43,200,000 ms, which gives 0.5.
    const std::int64_t total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(total) / millisecondsPerDay;
}

} // namespace kestrova::script::internal

namespace kestrova::script {

double currentDateTime()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The local calendar fields give whole seconds only; the milliseconds come from the clock
    // reading below.
    localtime_r(&seconds, &local);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // A leap second of 60 is clamped to 59, since encodeTime rejects it.
    return internal::encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           internal::encodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                                static_cast<std::int32_t>(milliseconds));
}

} // namespace kestrova::script
