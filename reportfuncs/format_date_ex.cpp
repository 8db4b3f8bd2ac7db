#include "computations.h"

#include "common/errors.h"
#include "common/text.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>

namespace kestrova {

namespace {

constexpr std::array<std::string_view, 12> thaiMonths = {
    "\xc1\xa1\xc3\xd2\xa4\xc1",                 // มกราคม
    "\xa1\xd8\xc1\xc0\xd2\xbe\xd1\xb9\xb8\xec", // กุมภาพันธ์
    "\xc1\xd5\xb9\xd2\xa4\xc1",                 // มีนาคม
    "\xe0\xc1\xc9\xd2\xc2\xb9",                 // เมษายน
    "\xbe\xc4\xc9\xc0\xd2\xa4\xc1",             // พฤษภาคม
    "\xc1\xd4\xb6\xd8\xb9\xd2\xc2\xb9",         // มิถุนายน
    "\xa1\xc3\xa1\xae\xd2\xa4\xc1",             // กรกฎาคม
    "\xca\xd4\xa7\xcb\xd2\xa4\xc1",             // สิงหาคม
    "\xa1\xd1\xb9\xc2\xd2\xc2\xb9",             // กันยายน
    "\xb5\xd8\xc5\xd2\xa4\xc1",                 // ตุลาคม
    "\xbe\xc4\xc8\xa8\xd4\xa1\xd2\xc2\xb9",     // พฤศจิกายน
    "\xb8\xd1\xb9\xc7\xd2\xa4\xc1",             // ธันวาคม
};
constexpr std::array<std::string_view, 12> englishMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
constexpr int thaiYearOffset = 543;

constexpr std::int64_t millisecondsPerDay = 86'400'000;
// Day number of 30 December 1899 when 1 January of year 1 is day 1.
constexpr std::int64_t dateDelta = 693'594;

struct CalendarDate {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
};

// The proleptic Gregorian date of a day number (1 January of year 1 is day 1, which must be at least 1).
CalendarDate civilDate(std::int64_t dayNumber)
{
    constexpr std::int64_t daysPer400Years = 146'097;
    // Days counted from 1 March of year 0, so that the leap day ends each counted year.
    const std::int64_t fromMarch0 = dayNumber + 305;
    const std::int64_t era = fromMarch0 / daysPer400Years;
    const std::int64_t dayOfEra = fromMarch0 - era * daysPer400Years;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The calendar date of a date-time rounded to the millisecond, whole days taken toward zero; zeros before year 1.
CalendarDate decodeDate(double dateTime)
{
    std::feclearexcept(FE_INVALID);
    const long long milliseconds = std::llrintl(static_cast<long double>(dateTime) * millisecondsPerDay);
    if (std::fetestexcept(FE_INVALID))
        throw EInvalidOp();
    const std::int64_t dayNumber = milliseconds / millisecondsPerDay + dateDelta;
    if (dayNumber <= 0)
        return {};
    return civilDate(dayNumber);
}

} // namespace

std::string FormatDateEx(std::string_view lang, double date1)
{
    const bool thai = SelectsThai(lang);
    const CalendarDate date = decodeDate(date1);
    const auto& months = thai ? thaiMonths : englishMonths;
    const std::string_view month = date.month >= 1 && date.month <= 12 ? months[date.month - 1] : "";

    std::string text = PadLeft(std::to_string(date.day), '0', 2);
    text += ' ';
    text += month;
    text += ' ';
    text += std::to_string(date.year + (thai ? thaiYearOffset : 0));
    return text;
}

} // namespace kestrova
