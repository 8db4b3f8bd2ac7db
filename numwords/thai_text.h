#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The Thai wording of amounts: baht and satang as one run of words without blanks, in code page 874.
namespace kestrova {

// The whole conversion: "<baht words>บาท" then "<satang words>สตางค์" or "ถ้วน"; zero reads "ศูนย์บาทถ้วน" and an
// amount below one baht reads its satang alone. `point` (0 to 7) is the number of satang digits; decimal digits
// beyond it are rounded half up on the decimal text, carrying into the baht. A negative amount reads "ลบ" and the
// words of its magnitude. An amount whose decimal text takes the exponent form (from 10^15 up, or below
// 0.0001) raises "'<text>' is not a valid integer value".
std::string ThaiAmountText(long double amount, std::int32_t point);

// The words of a whole number from 0 (empty) to 9,999,999.
std::string ThaiNumberText(std::int32_t n);

// The word of one digit, by the digit count of the number it leads; count 0 marks a units digit that follows
// a higher place (1 reads "เอ็ด"), count 2 the tens place (1 reads nothing, 2 reads "ยี่").
std::string_view ThaiDigitWord(int count, int digit);

// The word for 10, 100, ..., 1,000,000; empty for any other value.
std::string_view ThaiPlaceWord(std::int32_t power);

// Cuts the leading group off `digits` and returns it: as long as the digit count mod `size`, or `size` when that
// is 0, so that every group after it has `size` digits.
std::string SplitLeadingGroup(std::string& digits, std::size_t size);

// The decimal digits made up to `point` digits with trailing zeros ("5" gives "50" with point 2); longer
// digits pass unchanged.
std::string PadSatang(std::string_view digits, std::int32_t point);

} // namespace kestrova
