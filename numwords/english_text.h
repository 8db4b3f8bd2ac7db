#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The English wording of amounts: upper-case words, "AND" before the last group, decimals read digit by digit.
namespace kestrova {

// The whole conversion: the whole part in words, then "POINT" and one word per decimal digit; no currency
// words, and zero gives the empty text. A negative amount reads "MINUS " and the words of its magnitude. A whole
// part from 2,147,483,648 up raises "'<digits>' is not a valid integer value"; an amount whose decimal text
// takes the exponent form (from 10^15 up, or below 0.0001) raises the same error naming that text.
std::string EnglishAmountText(long double amount);

// The words of a whole number from 0 (empty) to 2147483647. With `andFlag` every hundreds group reads "AND"
// before its remainder, the multipliers of MILLION and THOUSAND included.
std::string EnglishNumberText(std::int32_t n, bool andFlag);

// The word of 1 to 20, the tens, 100, 1,000 and 1,000,000; empty for any other number.
std::string_view EnglishWord(std::int32_t n);

// " POINT " followed by one word and a blank per decimal digit of the amount's decimal text (0 reads "OH");
// empty when the text has no decimals.
std::string EnglishDecimalText(long double amount);

} // namespace kestrova
