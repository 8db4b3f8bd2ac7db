#include "numbers.h"

#include <charconv>
#include <cmath>

namespace kestrova {

namespace {

constexpr int significantDigits = 15;

// The value's decimal digits and exponent (value = 0.d1d2... x 10^(exponent+1)), rounded half up to 15 digits.
// The value is first written with 18 digits, as many as an extended value holds, and then rounded, so that
// the binary noise of 0.1 + 0.2 does not show.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits roundedDigits(long double magnitude)
{
    // to_chars ignores the locale, unlike printf, whose decimal point follows LC_NUMERIC.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    // buffer: d.ddddddddddddddddde[+-]xx
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);

    const bool roundUp = digits[significantDigits] >= '5';
    digits.resize(significantDigits);
    if (roundUp) {
        int i = significantDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

std::string plainText(const DecimalDigits& d)
{
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= integerDigits)
        return d.digits + std::string(integerDigits - d.digits.size(), '0');
    return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

std::string exponentText(const DecimalDigits& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
}

} // namespace

std::string FloatText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const DecimalDigits d = roundedDigits(std::fabs(value));
    const bool plain = d.exponent >= -4 && d.exponent < 15;
    return (value < 0 ? "-" : "") + (plain ? plainText(d) : exponentText(d));
}

} // namespace kestrova
