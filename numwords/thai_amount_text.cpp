#include "thai_text.h"

#include "internal/decimal_parts.h"
#include "internal/thai_vocabulary.h"

#include "common/numbers.h"

namespace kestrova {

namespace thai = numwords_internal::thai;
using numwords_internal::DecimalParts;

namespace {

// A baht part up to this long is worded as one number; a longer one in groups of six, each closed by "ล้าน".
constexpr std::size_t longestSingleNumber = 7;
constexpr std::size_t millionGroup = 6;

// Adds one to a digit string in place; true when it overflowed (all nines became zeros).
bool incrementDigits(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

// Cuts the decimal digits to `point` places, rounding half up on the text, so that 1.255 reads 26 satang;
// satang that reach 10^point carry into the baht (0.999 reads one baht).
void roundToPoint(DecimalParts& parts, std::size_t point)
{
    if (parts.decimals.size() <= point)
        return;
    const bool roundUp = parts.decimals[point] >= '5';
    parts.decimals.resize(point);
    if (roundUp && incrementDigits(parts.decimals) && incrementDigits(parts.whole))
        parts.whole.insert(0, 1, '1');
}

std::string magnitudeText(long double amount, std::int32_t point)
{
    DecimalParts parts = numwords_internal::splitDecimalText(amount);
    roundToPoint(parts, static_cast<std::size_t>(point));

    std::string words;
    std::string& baht = parts.whole;
    while (baht.size() > longestSingleNumber) {
        words += ThaiNumberText(StrToInt(SplitLeadingGroup(baht, millionGroup)));
        words += thai::million;
    }
    const std::int32_t bahtCount = StrToInt(baht);
    const std::int32_t satangCount = parts.decimals.empty() ? 0 : StrToInt(PadSatang(parts.decimals, point));
    if (words.empty() && bahtCount == 0 && satangCount == 0)
        return std::string(thai::zeroAmount);

    words += ThaiNumberText(bahtCount);
    if (!words.empty())
        words += thai::baht;
    if (satangCount > 0) {
        words += ThaiNumberText(satangCount);
        words += thai::satang;
    } else {
        words += thai::exact;
    }
    return words;
}

} // namespace

std::string ThaiAmountText(long double amount, std::int32_t point)
{
    if (!(amount < 0))
        return magnitudeText(amount, point);
    std::string words = magnitudeText(-amount, point);
    // An amount that rounds to nothing reads plain zero, not "minus zero".
    return words == thai::zeroAmount ? words : std::string(thai::minus) + words;
}

std::string SplitLeadingGroup(std::string& digits, std::size_t size)
{
    std::size_t length = digits.size() % size;
    if (length == 0)
        length = size;
    std::string group = digits.substr(0, length);
    digits.erase(0, length);
    return group;
}

std::string PadSatang(std::string_view digits, std::int32_t point)
{
    std::string padded(digits);
    if (point > 0 && padded.size() < static_cast<std::size_t>(point))
        padded.append(static_cast<std::size_t>(point) - padded.size(), '0');
    return padded;
}

} // namespace kestrova
