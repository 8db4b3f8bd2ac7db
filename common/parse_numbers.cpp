/*
 * Reads numbers from text. StrToInt accepts only an optional sign and ASCII digits within the
 * 32-bit range, with no blanks around them. decimalValue trims blanks, requires isDecimalText to
 * match the whole remaining text, and only then lets std::from_chars compute the double.
 * StrToFloat raises an error when decimalValue gives nothing.
 */
#include "errors.h"
#include "numbers.h"
#include "text.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace kestrova {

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
    // The negative limit is one larger, because a 32-bit int reaches -2^31 but only 2^31 - 1.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    for (char c : rest) {
        if (c < '0' || c > '9')
            throw EConvertError::invalidInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        // Tested per digit, so the 64-bit magnitude never overflows on long text.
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
    // ".5" and "5." pass, while "." and "+" fail here; "1e" fails below.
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
    // from_chars reads no leading '+', so it is removed.
    if (s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Out-of-range values end here as nothing.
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
