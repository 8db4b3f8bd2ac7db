#pragma once

#include <string>
#include <string_view>

namespace kestrova::script::internal {

// The fixed formats the date and time functions use, whatever the desktop's locale.
inline constexpr std::string_view shortDateFormat = "dd/mm/yyyy";
inline constexpr std::string_view longTimeFormat = "hh:nn:ss";

// FormatDateTime's specifiers, letters in either case: d dd ddd dddd, m mm mmm mmmm (minutes right after an
// hour), yy yyyy, h hh, n nn, s ss, z zzz, am/pm and a/p (12-hour clock), c (date and time), / and : as the
// separators, and text in quotes; any other character stands for itself.
std::string formatDateTime(std::string_view format, double dateTime);

// Reads a date written d/m/y (day, month and a four-digit year); raises EConvertError "'%s' is not a valid
// date" otherwise.
double parseDate(std::string_view text);

} // namespace kestrova::script::internal
