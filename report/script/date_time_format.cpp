/*
 * Renders a TDateTime through a format string and parses day/month/year text back.
 * DateTimeFormatter decodes the value once and then walks the format from left to right. Quoted
 * text is copied and am/pm markers are resolved. Every other character is taken with the run of
 * the same letter after it, and the run's length picks the field's width or name form. A flag
 * remembers whether the last field was an hour, so that a following m means minutes.
 */
#include "internal/date_time_format.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text.h"
#include "internal/date_time.h"

#include <array>

namespace kestrova::script::internal {

namespace {

constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Only ASCII letters change; other bytes are left as they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string number(std::int64_t value, std::size_t width)
{
    return PadLeft(std::to_string(value), '0', width);
}

// A name, or its first three letters; nothing for the zero month of a date before year 1.
std::string name(std::string_view full, std::size_t count)
{
    // A count of 3 gives the abbreviation and any other count the full name, so dddd and ddddd
    // both print the full day.
    return std::string(count == 3 ? full.substr(0, 3) : full);
}

class DateTimeFormatter {
public:
    DateTimeFormatter(std::string_view format, double dateTime)
        : format_(format), dateTime_(dateTime), parts_(decodeDateTime(dateTime))
    {
        // The check ignores case and covers the whole format, so one marker anywhere switches
        // every hour field to the 12-hour clock.
        const std::string lowered = asciiUpper(format);
        twelveHour_ = lowered.find("AM/PM") != std::string::npos || lowered.find("A/P") != std::string::npos;
    }

    std::string run()
    {
        while (at_ < format_.size())
            step();
        return out_;
    }

private:
    std::size_t runLength() const
    {
        std::size_t n = 1;
        while (at_ + n < format_.size() && lower(format_[at_ + n]) == lower(format_[at_]))
            ++n;
        return n;
    }

    void step()
    {
        const char c = format_[at_];
        // A quote copies text up to the matching quote. An unclosed one copies the rest of the
        // format, and at_ then passes the end, which stops run.
        if (c == '"' || c == '\'') {
            const std::size_t close = format_.find(c, at_ + 1);
            const std::size_t end = close == std::string_view::npos ? format_.size() : close;
            out_ += format_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
            return;
        }
        // Markers are tried before the run is measured, so am/pm is not read as a run of a
        // letters; an a with no marker falls through as literal text.
        if (lower(c) == 'a' && ampm())
            return;
        const std::size_t n = runLength();
        bool isHour = false;
        switch (lower(c)) {
        case 'd':
            out_ += n == 1   ? std::to_string(parts_.day)
                    : n == 2 ? number(parts_.day, 2)
                             : name(dayNames[static_cast<std::size_t>(parts_.dayOfWeek - 1)], n);
            break;
        case 'm':
            // The flag is set only by an hour field and survives literals and quotes, so hh:mm
            // prints minutes while mm/dd prints the month.
            if (afterHour_)
                out_ += n == 1 ? std::to_string(parts_.minute) : number(parts_.minute, 2);
            else if (n <= 2)
                out_ += n == 1 ? std::to_string(parts_.month) : number(parts_.month, 2);
            else if (parts_.month >= 1)
                out_ += name(monthNames[static_cast<std::size_t>(parts_.month - 1)], n);
            break;
        // yy keeps the last two digits; any longer run prints four.
        case 'y': out_ += n <= 2 ? number(parts_.year % 100, 2) : number(parts_.year, 4); break;
        case 'h': {
            // This maps 0 to 12 and 13 to 1: (0+11)%12+1 is 12.
            const int hour = twelveHour_ ? (parts_.hour + 11) % 12 + 1 : parts_.hour;
            out_ += n == 1 ? std::to_string(hour) : number(hour, 2);
            isHour = true;
            break;
        }
        case 'n': out_ += n == 1 ? std::to_string(parts_.minute) : number(parts_.minute, 2); break;
        case 's': out_ += n == 1 ? std::to_string(parts_.second) : number(parts_.second, 2); break;
        // z and zz print the milliseconds unpadded; three or more pad them to 3 digits.
        case 'z': out_ += n < 3 ? std::to_string(parts_.millisecond) : number(parts_.millisecond, 3); break;
        case 'c':
            out_ += formatDateTime(shortDateFormat, dateTime_);
            // The time part is added only when it is not exactly midnight.
            if (parts_.hour || parts_.minute || parts_.second || parts_.millisecond)
                out_ += " " + formatDateTime(longTimeFormat, dateTime_);
            break;
        default:
            out_.append(n, c);
            at_ += n;
            return;
        }
        // Any field other than an hour clears the flag, so in hh:ss:mm the final mm prints the
        // month.
        afterHour_ = isHour;
        at_ += n;
    }

    // am/pm and a/p, written in the case the output takes.
    bool ampm()
    {
        for (const std::string_view marker : {std::string_view("am/pm"), std::string_view("a/p")}) {
            const std::string_view here = format_.substr(at_, marker.size());
            if (sameTextIgnoringCase(here, marker)) {
                // After noon the output starts past the slash, giving pm from am/pm and p from
                // a/p, in the case the format uses.
                const std::size_t half = parts_.hour < 12 ? 0 : marker.find('/') + 1;
                out_ += here.substr(half, marker.size() == 5 ? 2 : 1);
                at_ += marker.size();
                return true;
            }
        }
        return false;
    }

    std::string_view format_;
    double dateTime_;
    DateTimeParts parts_;
    bool twelveHour_ = false;
    bool afterHour_ = false;
    std::size_t at_ = 0;
    std::string out_;
};

} // namespace

// Expects day/month/year as up to two digits, up to two digits and up to four digits, with blanks
// allowed only around the whole text.
double parseDate(std::string_view text)
{
    std::array<std::int32_t, 3> numbers{};
    std::string_view rest = trimBlanks(text);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The last piece runs to the end of the text, so anything after the year, such as a time,
        // makes the date invalid.
        const std::size_t slash = i < 2 ? rest.find('/') : rest.size();
        const std::string_view digits = rest.substr(0, slash);
        const std::size_t widest = i < 2 ? 2 : 4;
        if (slash == std::string_view::npos || digits.empty() || digits.size() > widest ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            throw EConvertError("'" + std::string(text) + "' is not a valid date");
        numbers[i] = StrToInt(digits);
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    try {
        // Two-digit years are not widened, so 1/1/23 is year 23. Out-of-range parts rejected by
        // encodeDate are reported with the whole text instead.
        return encodeDate(numbers[2], numbers[1], numbers[0]);
    } catch (const EConvertError&) {
        throw EConvertError("'" + std::string(text) + "' is not a valid date");
    }
}

} // namespace kestrova::script::internal

namespace kestrova::script {

std::string formatDateTime(std::string_view format, double dateTime)
{
    return internal::DateTimeFormatter(format, dateTime).run();
}

} // namespace kestrova::script
