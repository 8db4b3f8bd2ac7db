#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The decimal text of a value: 15 significant digits rounded half up, "." as separator whatever the locale,
// plain from 0.0001 up to below 10^15 ("0.05", "12000000"), exponent form outside it ("1E15", "1.5E-5").
std::string FloatText(long double value);

// Digit text as a 32-bit signed integer (an optional sign, decimal digits, leading zeros allowed);
// anything else raises "'%s' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Decimal text as a double (blanks around it allowed, an optional sign, digits with one ".", an optional
// exponent); anything else raises "'%s' is not a valid floating point value".
double StrToFloat(std::string_view text);

// The same reading without an error: nothing when the text is not decimal text.
std::optional<double> decimalValue(std::string_view text);

} // namespace kestrova
