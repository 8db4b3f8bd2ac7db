/*
 * Computes an ID's check digits with a table-driven CRC-8 over the ID's bytes, then writes the
 * result as three decimal digits.
 */
#include "check_digits.h"

#include <array>
#include <cstdint>

namespace kestrova {

namespace {

// Built at compile time: each byte is shifted left eight times, and the polynomial is folded in
// whenever the top bit was set.
constexpr std::array<std::uint8_t, 256> makeCrc8Table(std::uint8_t polynomial)
{
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        auto v = static_cast<std::uint8_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 0x80) ? static_cast<std::uint8_t>((v << 1) ^ polynomial) : static_cast<std::uint8_t>(v << 1);
        table[i] = v;
    }
    return table;
}

constexpr auto crcTable = makeCrc8Table(0x25);

} // namespace

std::string CheckDigits(std::string_view id)
{
    const std::array<char, 3> digits = checkDigitsOf(id);
    return {digits.begin(), digits.end()};
}

std::array<char, 3> checkDigitsOf(std::string_view id)
{
    // An empty ID leaves 0 and gives "000". A CRC of 37 splits as 37/100 = 0, 37/10%10 = 3 and
    // 37%10 = 7, giving "037".
    std::uint8_t crc = 0;
    for (unsigned char c : id)
        crc = crcTable[crc ^ c];
    // Three digits with leading zeros: what PadLeft(text, '0', 3) of the decimal value gives.
    return {static_cast<char>('0' + crc / 100), static_cast<char>('0' + crc / 10 % 10),
            static_cast<char>('0' + crc % 10)};
}

} // namespace kestrova
