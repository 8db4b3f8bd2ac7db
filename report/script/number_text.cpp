/*
 * Formats a double as text with a fixed count of decimals, optionally with commas between
 * thousands. fixedText takes the value's 15 significant digits in scientific form, rounds them
 * half up on the decimal digits themselves, pads with zeros and splits at the point.
 * groupThousands only reformats the integer part.
 */
#include "internal/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kestrova::script::internal {

namespace {

constexpr int significantDigits = 15;

std::string groupThousands(const std::string& digits)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end,
        // so "1234567" becomes "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string fixedText(double value, int decimals, bool thousands)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    decimals = std::clamp(decimals, 0, 18);

    // value = 0.d1 d2 ... d15 * 10^pointAt
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    // The exponent plus one places the point: 1234.5 gives "1.23450000000000e+03", digits
    // "123450000000000" and pointAt 4.
    int pointAt = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    if (value == 0)
        pointAt = 1;

    const int kept = pointAt + decimals; // digits that stay
    // A negative kept means the value is below half of the last decimal, as with 0.0004 and 2
    // decimals, so no digit survives and it prints as zero.
    if (kept < 0) {
        digits.clear();
    } else if (kept < significantDigits) {
        // Half up on the first dropped digit: 0.995 with 2 decimals has pointAt 0 and kept 2, and
        // the carry turns "99" into "100" with pointAt 1, giving "1.00".
        const bool roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (roundUp) {
            int i = kept - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    }
    // Zeros before the digits up to the point, and after them up to the last decimal.
    if (pointAt <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    digits.resize(static_cast<std::size_t>(pointAt + decimals), '0');
    std::string integer = digits.substr(0, static_cast<std::size_t>(pointAt));
    // Strips leading zeros but always keeps one, so a zero integer part stays "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));

    // A negative value that prints as all zeros, such as -0.001 with 2 decimals, gets no minus
    // sign.
    const bool isZero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !isZero ? "-" : "";
    out += thousands ? groupThousands(integer) : integer;
    if (decimals > 0)
        out += "." + fraction;
    return out;
}

} // namespace kestrova::script::internal
