/*
 * Words whole numbers in Thai by recursion. ThaiNumberText counts the digits to find the leading
 * place and words that digit through ThaiDigitWord, whose count picks the special forms. It words
 * the place through ThaiPlaceWord, then words the remainder the same way.
 */
#include "thai_text.h"

#include "internal/thai_vocabulary.h"

#include <array>

namespace kestrova {

namespace thai = numwords_internal::thai;

std::string_view ThaiDigitWord(int count, int digit)
{
    static constexpr std::array<std::string_view, 10> words = {
        "", thai::one, thai::two, thai::three, thai::four, thai::five, thai::six, thai::seven, thai::eight, thai::nine,
    };
    if (digit < 0 || digit > 9)
        return {};
    // Units 1 after a higher place, as in 21 or 101; a number that is just 1 arrives with count 1
    // and takes the plain word.
    if (digit == 1 && count == 0)
        return thai::unitOne;
    if (digit == 1 && count == 2)
        return {};
    if (digit == 2 && count == 2)
        return thai::tensTwo;
    return words[static_cast<std::size_t>(digit)];
}

std::string_view ThaiPlaceWord(std::int32_t power)
{
    switch (power) {
    case 10: return thai::ten;
    case 100: return thai::hundred;
    case 1'000: return thai::thousand;
    case 10'000: return thai::tenThousand;
    case 100'000: return thai::hundredThousand;
    case 1'000'000: return thai::million;
    default: return {};
    }
}

std::string ThaiNumberText(std::int32_t n)
{
    if (n == 0)
        return {};
    int count = 1;
    std::int32_t power = 1;
    // Testing against n / 10 keeps power from overflowing; for 345 the loop ends at power 100,
    // count 3.
    while (power <= n / 10) {
        power *= 10;
        ++count;
    }
    if (count == 1)
        return std::string(ThaiDigitWord(1, n));

    const auto leading = static_cast<int>(n / power);
    const std::int32_t rest = n % power;
    std::string words(ThaiDigitWord(count, leading));
    words += ThaiPlaceWord(power);
    // A remainder of two or more digits is a number of its own; a single digit is a units digit after a place.
    words += rest >= 10 ? ThaiNumberText(rest) : std::string(ThaiDigitWord(0, rest));
    return words;
}

} // namespace kestrova
