/*
 * Spells whole numbers in upper-case English by recursion: EnglishNumberText splits off the
 * largest place, spells that place's multiplier by calling itself, then adds the place word and
 * the remainder's words.
 */
#include "english_text.h"

#include "common/text.h"

namespace kestrova {

std::string_view EnglishWord(std::int32_t n)
{
    static constexpr std::string_view belowTwentyOne[] = {
        "",         "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",     "SIX",
        "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",   "THIRTEEN",
        "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY",
    };
    static constexpr std::string_view tens[] = {"",      "",      "",        "THIRTY", "FORTY",
                                                "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    if (n >= 0 && n <= 20)
        return belowTwentyOne[n];
    if (n > 20 && n < 100 && n % 10 == 0)
        return tens[n / 10];
    switch (n) {
    case 100: return "HUNDRED";
    case 1'000: return "THOUSAND";
    case 1'000'000: return "MILLION";
    default: return {};
    }
}

namespace {

// One place: the multiplier's words, the place word, then `joiner` and the remainder's words when there is one.
std::string placeText(std::int32_t n, std::int32_t place, std::string_view joiner, bool andFlag)
{
    std::string words = EnglishNumberText(n / place, andFlag);
    words += ' ';
    words += EnglishWord(place);
    if (const std::int32_t rest = n % place; rest > 0) {
        words += joiner;
        words += EnglishNumberText(rest, andFlag);
    }
    return words;
}

} // namespace

std::string EnglishNumberText(std::int32_t n, bool andFlag)
{
    // Millions join their remainder with a comma and thousands with a blank: 1,000,005 gives ONE
    // MILLION, FIVE.
    if (n >= 1'000'000)
        return placeText(n, 1'000'000, ", ", andFlag);
    if (n >= 1'000)
        return placeText(n, 1'000, " ", andFlag);
    if (n >= 100) {
        std::string words = EnglishNumberText(n / 100, andFlag) + " " + std::string(EnglishWord(100));
        if (andFlag && n % 100 > 0)
            words += " AND";
        words += ' ';
        words += EnglishNumberText(n % 100, andFlag);
        // Trimming drops the blank that is left when the remainder is zero: 200 builds TWO
        // HUNDRED, a blank and an empty remainder.
        return std::string(trimBlanks(words));
    }
    // Zero gives the empty word, so a zero remainder adds nothing.
    if (n <= 20)
        return std::string(EnglishWord(n));
    // The tens word comes first, then a hyphen and the unit word when the unit is not zero: 47
    // gives FORTY-SEVEN, and 40 gives only FORTY.
    std::string words(EnglishWord(n / 10 * 10));
    if (n % 10 != 0) {
        words += '-';
        words += EnglishWord(n % 10);
    }
    return words;
}

} // namespace kestrova
