/*
 * Checks CheckDigits, which turns an ID string into three zero-padded decimal digits, against
 * worked values and against a bit-by-bit CRC of each single byte.
 */
#include "slides/check_digits.h"

#include <gtest/gtest.h>

using namespace kestrova;

struct CheckDigitCase {
    std::string_view id;
    std::string_view digits;
};

TEST(CheckDigits, WorkedValues)
{
    // Even the empty ID yields three digits, 000.
    const CheckDigitCase cases[] = {
        {"", "000"},
        {"0", "046"},
        {"00000000000", "119"},
        {"00000000001", "082"},
        {"00000000002", "061"},
        {"00000000010", "242"},
        {"00000012345", "167"},
        {"12345678901", "228"},
        {"12345678902", "139"},
        {"12345678903", "174"},
        {"99999999998", "084"},
        {"99999999999", "113"},
        {"10000000000", "146"},
        {"123456789", "131"},
        {"1234567", "057"},
        {"ABC", "079"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDigits(c.id), c.digits) << "id=" << c.id;
}

// The bit-by-bit form of the CRC must give the same register as the table form for every single byte.
TEST(CheckDigits, TableMatchesTheBitwiseCrc)
{
    for (int b = 0; b < 256; ++b) {
        unsigned v = static_cast<unsigned>(b);
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 0x80) ? ((v << 1) ^ 0x25) & 0xFF : (v << 1) & 0xFF;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(std::stoi(CheckDigits(byte)), static_cast<int>(v)) << "byte=" << b;
    }
}
