#include "english_text.h"

#include "internal/decimal_parts.h"

#include "common/numbers.h"
#include "common/text.h"

namespace kestrova {

namespace {

// The first rule that applies decides: "AND" stands before the smallest non-zero remainder below a hundred, a
// thousand or a million. The comparisons are strict, so 100, 1,000, 100,000 and 1,000,000 read without "AND".
std::string wholeNumberText(std::int32_t n)
{
    const auto split = [n](std::int32_t below) {
        const std::int32_t rest = n % below;
        return EnglishNumberText(n - rest, false) + " AND " + EnglishNumberText(rest, false);
    };
    if (n > 100 && n % 100 > 0)
        return split(100);
    if (n > 1'000 && n % 1'000 > 0)
        return split(1'000);
    // A whole number of thousands: "AND" goes inside its hundreds (ONE HUNDRED AND TWENTY-THREE THOUSAND).
    if (n > 100'000 && n % 100'000 > 0)
        return EnglishNumberText(n, true);
    if (n > 1'000'000 && n % 1'000'000 > 0)
        return split(1'000'000);
    return EnglishNumberText(n, false);
}

std::string magnitudeText(long double amount)
{
    if (amount == 0)
        return {};
    const auto parts = numwords_internal::splitDecimalText(amount);
    std::string words = wholeNumberText(StrToInt(parts.whole));
    if (!parts.decimals.empty())
        words += EnglishDecimalText(amount);
    return std::string(trimBlanks(words));
}

} // namespace

std::string EnglishAmountText(long double amount)
{
    return amount < 0 ? "MINUS " + magnitudeText(-amount) : magnitudeText(amount);
}

std::string EnglishDecimalText(long double amount)
{
    static constexpr std::string_view digitWords[] = {"OH ",   "ONE ", "TWO ",   "THREE ", "FOUR ",
                                                      "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "};
    const std::string text = FloatText(amount);
    const auto point = text.find('.');
    if (point == std::string::npos || point + 1 == text.size())
        return {};
    std::string words = " POINT ";
    for (char c : std::string_view(text).substr(point + 1))
        if (c >= '0' && c <= '9')
            words += digitWords[c - '0'];
    return words;
}

} // namespace kestrova
