#pragma once

// What the language's FormatDateTime, FormatFloat and Now do, for the report engine to print dates, times and
// number fields exactly as layout scripts would.

#include <string>
#include <string_view>

namespace kestrova::script {

// The fixed formats the date and time functions use, whatever the desktop's locale.
inline constexpr std::string_view shortDateFormat = "dd/mm/yyyy";
inline constexpr std::string_view longTimeFormat = "hh:nn:ss";

// FormatDateTime's specifiers, letters in either case: d dd ddd dddd, m mm mmm mmmm (minutes right after an
// hour), yy yyyy, h hh, n nn, s ss, z zzz, am/pm and a/p (12-hour clock), c (date and time), / and : as the
// separators, and text in quotes; any other character stands for itself.
std::string formatDateTime(std::string_view format, double dateTime);

// FormatFloat: "0" and "#" digit placeholders, one ".", "," anywhere before it for thousands separators,
// literal text around the number (in quotes or as is), and up to three sections separated by ";" for
// positive, negative and zero values.
std::string formatFloat(std::string_view pattern, double value);

// The local date and time now, as a TDateTime.
double currentDateTime();

} // namespace kestrova::script
