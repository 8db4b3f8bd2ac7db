/*
 * Converts between numbers and decimal text. FloatText goes through roundedDigits, which yields at
 * most 15 rounded significant digits and a decimal exponent, and then picks plainText or
 * exponentText by that exponent. StrToInt reads an integer digit by digit against a sign-dependent
 * 32-bit limit. decimalValue accepts only text that isDecimalText matches in full before
 * std::from_chars computes it, and StrToFloat turns an empty result into an exception.
 */
#include "numbers.h"

#include "errors.h"
#include "text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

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
    // Precision 17 writes one digit before the point and 17 after, 18 in all, so
    // digits[significantDigits] below always exists.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    // buffer: d.ddddddddddddddddde[+-]xx
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = 0;
    // p now points at 'e'. A '+' sign is stepped over because from_chars does not accept one,
    // while a '-' is kept and parsed with the number.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);

    const bool roundUp = digits[significantDigits] >= '5';
    digits.resize(significantDigits);
    if (roundUp) {
        int i = significantDigits - 1;
        // Carry from the last kept digit: "199999999999999" followed by a 9 turns its nines into
        // zeros and the 1 into 2, leaving "2" once trailing zeros go.
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All 15 kept digits were nines, so the value rounds up to the next power of ten: a
            // leading 1, the last zero dropped to stay at 15 digits, and the exponent raised.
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
    // Digits "12" with exponent 7 fill 8 integer places as "12000000". Otherwise the point goes
    // inside the digits, and "15" with exponent 0 gives "1.5".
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
    // Exponents -4 to 14 print plain, so 0.0001 gives "0.0001" but 0.00001 gives "1E-5", and 10^15
    // gives "1E15".
    const bool plain = d.exponent >= -4 && d.exponent < 15;
    return (value < 0 ? "-" : "") + (plain ? plainText(d) : exponentText(d));
}

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        throw EConvertError::invalidInteger(text);

    std::int64_t magnitude = 0;
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    for (char c : rest) {
        if (c < '0' || c > '9')
            throw EConvertError::invalidInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        // Checked after every digit, so magnitude stays below ten times the limit plus ten. The
        // 64-bit arithmetic cannot overflow however long the text is, and "-2147483648" passes
        // while "2147483648" does not.
        if (magnitude > limit)
            throw EConvertError::invalidInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

namespace {

// sign? digits* ("." digits*)? (e sign? digits+)? with at least one mantissa digit.
bool isDecimalText(std::string_view s)
{
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t start = at;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at])))
            ++at;
        return at - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digitsFrom(i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digitsFrom(i) == 0)
            return false;
    }
    return i == s.size();
}

} // namespace

std::optional<double> decimalValue(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    if (!isDecimalText(s))
        return std::nullopt;
    // from_chars rejects a leading '+', so it is dropped here. isDecimalText has already ensured
    // that s is not empty.
    if (s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value beyond double's range, such as "1e999", makes from_chars report an error and so
    // gives nothing.
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

double StrToFloat(std::string_view text)
{
    if (const auto value = decimalValue(text))
        return *value;
    throw EConvertError::invalidFloat(text);
}

} // namespace kestrova
