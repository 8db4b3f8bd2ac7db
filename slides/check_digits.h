#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestrova {

// The three check digits of an ID: a CRC-8 (polynomial 0x25, initial 0, no reflection, no final XOR) over its
// bytes, written in decimal with leading zeros ("000" to "255").
std::string CheckDigits(std::string_view id);
// The same three digits without a string of their own, for code that assigns millions of IDs.
std::array<char, 3> checkDigitsOf(std::string_view id);

} // namespace kestrova
