/*
 * Tests the Thai functions that read an amount as baht and satang and the smaller helpers they are
 * built from: digit and place words, splitting a digit string into groups and padding satang
 * digits. The results are code page 874 bytes, and thaiWords converts them to UTF-8 so they can be
 * compared with Thai literals. The cases fix the reading rules: ones after a higher place and the
 * tens forms, baht parts longer than seven digits read in groups of six, half-up rounding on the
 * decimal text with a carry into baht, a sign word for negatives, and an error for amounts whose
 * text takes exponent form.
 */
#include "common/cp874.h"
#include "common/errors.h"
#include "numwords/thai_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrova;

namespace {

struct ThaiCase {
    long double amount;
    const char* words; // UTF-8
};

// Point defaults to 2, the usual two satang digits.
std::string thaiWords(long double amount, std::int32_t point = 2)
{
    return cp874ToUtf8(ThaiAmountText(amount, point));
}

} // namespace

TEST(ThaiAmountText, WorkedValues)
{
    // In 1000001 the seven digits form one number, so its final 1 reads เอ็ด. In 10000001 the
    // eight digits split into 10 and 000001, so that 1 begins a group of its own and reads หนึ่ง.
    // The sum 0.1 + 0.2 is not exactly 0.3 in binary, but it still reads thirty satang after
    // rounding to two digits. A zero baht part with satang, as in 0.5, drops the baht words
    // altogether.
    const ThaiCase cases[] = {
        {0, "ศูนย์บาทถ้วน"},
        {1, "หนึ่งบาทถ้วน"},
        {2, "สองบาทถ้วน"},
        {10, "สิบบาทถ้วน"},
        {11, "สิบเอ็ดบาทถ้วน"},
        {20, "ยี่สิบบาทถ้วน"},
        {21, "ยี่สิบเอ็ดบาทถ้วน"},
        {100, "หนึ่งร้อยบาทถ้วน"},
        {101, "หนึ่งร้อยเอ็ดบาทถ้วน"},
        {111, "หนึ่งร้อยสิบเอ็ดบาทถ้วน"},
        {120, "หนึ่งร้อยยี่สิบบาทถ้วน"},
        {201, "สองร้อยเอ็ดบาทถ้วน"},
        {1001, "หนึ่งพันเอ็ดบาทถ้วน"},
        {1005, "หนึ่งพันห้าบาทถ้วน"},
        {1011, "หนึ่งพันสิบเอ็ดบาทถ้วน"},
        {1100, "หนึ่งพันหนึ่งร้อยบาทถ้วน"},
        {1000000, "หนึ่งล้านบาทถ้วน"},
        {1000001, "หนึ่งล้านเอ็ดบาทถ้วน"},
        {1234567.25, "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทยี่สิบห้าสตางค์"},
        {12000000, "สิบสองล้านบาทถ้วน"},
        {10000001, "สิบล้านหนึ่งบาทถ้วน"},
        {100000001, "หนึ่งร้อยล้านหนึ่งบาทถ้วน"},
        {123456789.99, "หนึ่งร้อยยี่สิบสามล้านสี่แสนห้าหมื่นหกพันเจ็ดร้อยแปดสิบเก้าบาทเก้าสิบเก้าสตางค์"},
        {1e12L, "หนึ่งล้านล้านบาทถ้วน"},
        {1234567890123, "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดล้านแปดแสนเก้าหมื่นหนึ่งร้อยยี่สิบสามบาทถ้วน"},
        {0.5, "ห้าสิบสตางค์"},
        {0.05, "ห้าสตางค์"},
        {0.1 + 0.2, "สามสิบสตางค์"},
        {1.5, "หนึ่งบาทห้าสิบสตางค์"},
        {21.01, "ยี่สิบเอ็ดบาทหนึ่งสตางค์"},
        {100.75, "หนึ่งร้อยบาทเจ็ดสิบห้าสตางค์"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thaiWords(c.amount), c.words) << "amount=" << static_cast<double>(c.amount);
}

// Seven digits are one number; longer baht parts go in groups of six from the right, each closed by ล้าน.
TEST(ThaiAmountText, LongBahtPartsAreReadInGroupsOfSix)
{
    // 2000001000000 splits into 2, 000001 and 000000: each non-empty group is followed by ล้าน,
    // and the all-zero last group adds no number words.
    const ThaiCase cases[] = {
        {9999999, "เก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทถ้วน"},  // 7: one number
        {12345678, "สิบสองล้านสามแสนสี่หมื่นห้าพันหกร้อยเจ็ดสิบแปดบาทถ้วน"},   // 8: 2 + 6
        {123456000001, "หนึ่งแสนสองหมื่นสามพันสี่ร้อยห้าสิบหกล้านหนึ่งบาทถ้วน"}, // 12: 6 + 6
        {1000000000001, "หนึ่งล้านล้านหนึ่งบาทถ้วน"},                     // 13: 1 + 6 + 6
        {2000001000000, "สองล้านหนึ่งล้านบาทถ้วน"},                     // a group of one
        {100000000000000, "หนึ่งร้อยล้านล้านบาทถ้วน"},                   // 15: 3 + 6 + 6
        {999999999999999, "เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้าน"
                          "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทถ้วน"},
        {10000000.5, "สิบล้านบาทห้าสิบสตางค์"}, // a last group of zeros still takes บาท
    };
    for (const auto& c : cases)
        EXPECT_EQ(thaiWords(c.amount), c.words) << "amount=" << static_cast<double>(c.amount);
}

TEST(ThaiAmountText, PointSetsTheSatangDigits)
{
    // The decimal digits are padded to Point and then read as one whole number: with Point 3, 0.5
    // becomes 500 satang, and with Point 4, 0.0001 becomes 0001, which reads as one.
    EXPECT_EQ(thaiWords(0.5, 3), "ห้าร้อยสตางค์");
    EXPECT_EQ(thaiWords(0.05, 3), "ห้าสิบสตางค์");
    EXPECT_EQ(thaiWords(1.5, 1), "หนึ่งบาทห้าสตางค์");
    EXPECT_EQ(thaiWords(0.0001, 4), "หนึ่งสตางค์");
    EXPECT_EQ(thaiWords(0.5, 7), "ห้าล้านสตางค์");
    EXPECT_EQ(thaiWords(0.1234567, 7), "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดสตางค์");
}

// More decimal digits than Point: rounded half up on the decimal text, carrying into the baht.
TEST(ThaiAmountText, ExtraDecimalDigitsRoundHalfUp)
{
    struct Case {
        long double amount;
        std::int32_t point;
        const char* words;
    };
    // 1.255 rounds up to 26 satang because rounding works on the decimal text. In 0.999 the carry
    // turns the satang into a whole baht. In 9999999.995 the carry gives 10000000, which then
    // splits into the groups 10 and 000000.
    const Case cases[] = {
        {1.255, 2, "หนึ่งบาทยี่สิบหกสตางค์"},
        {1.254, 2, "หนึ่งบาทยี่สิบห้าสตางค์"},
        {0.999, 2, "หนึ่งบาทถ้วน"},
        {0.001, 2, "ศูนย์บาทถ้วน"},
        {0.005, 2, "หนึ่งสตางค์"},
        {9999999.995, 2, "สิบล้านบาทถ้วน"}, // the carry makes the baht part eight digits long
        {99.5, 0, "หนึ่งร้อยบาทถ้วน"},
        {99.49, 0, "เก้าสิบเก้าบาทถ้วน"},
        {0.4, 0, "ศูนย์บาทถ้วน"},
        {1.0005, 3, "หนึ่งบาทหนึ่งสตางค์"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thaiWords(c.amount, c.point), c.words)
            << "amount=" << static_cast<double>(c.amount) << " point=" << c.point;
}

TEST(ThaiAmountText, NegativeAmountsReadMinusBeforeTheWords)
{
    // A negative amount gives a fixed prefix followed by exactly the bytes of the matching
    // positive amount.
    EXPECT_EQ(ThaiAmountText(-1, 2), "\xc5\xba" + ThaiAmountText(1, 2));
    EXPECT_EQ(thaiWords(-1234.5), "ลบหนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์");
    EXPECT_EQ(thaiWords(-0.5), "ลบห้าสิบสตางค์");
    // The sign is dropped when the amount rounds to zero, and a negative zero also reads as plain
    // zero.
    EXPECT_EQ(thaiWords(-0.001), "ศูนย์บาทถ้วน"); // rounds to nothing: no sign
    EXPECT_EQ(thaiWords(-0.0), "ศูนย์บาทถ้วน");
}

TEST(ThaiAmountText, ExponentFormRaisesTheConversionError)
{
    // The error message quotes the exponent form, and for -1e15 it quotes the form without the
    // sign, so only the magnitude is formatted. NaN and infinity are refused with the same error
    // type.
    const std::pair<long double, const char*> cases[] = {
        {1e15L, "'1E15' is not a valid integer value"},
        {1.5e15L, "'1.5E15' is not a valid integer value"},
        {0.00001L, "'1E-5' is not a valid integer value"},
        {-1e15L, "'1E15' is not a valid integer value"},
    };
    for (const auto& [amount, message] : cases) {
        try {
            ThaiAmountText(amount, 2);
            ADD_FAILURE() << "no error for " << static_cast<double>(amount);
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(ThaiAmountText(NAN, 2), EConvertError);
    EXPECT_THROW(ThaiAmountText(INFINITY, 2), EConvertError);
}

// The vocabulary is stored as code page 874 bytes, exactly.
TEST(ThaiAmountText, WordsAreCodePage874Bytes)
{
    // These compare the raw output bytes with no conversion, pinning the stored vocabulary itself.
    EXPECT_EQ(ThaiAmountText(0, 2), "\xc8\xd9\xb9\xc2\xec\xba\xd2\xb7\xb6\xe9\xc7\xb9");
    EXPECT_EQ(ThaiAmountText(1.01, 2), "\xcb\xb9\xd6\xe8\xa7\xba\xd2\xb7\xcb\xb9\xd6\xe8\xa7\xca\xb5\xd2\xa7\xa4\xec");
}

TEST(ThaiNumberText, UnitsAfterAPlaceAndTheTensPlace)
{
    // Zero gives an empty string, so the zero word comes from ThaiAmountText rather than from this
    // function.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, ""},           {1, "หนึ่ง"},        {5, "ห้า"},
        {10, "สิบ"},        {11, "สิบเอ็ด"},     {12, "สิบสอง"},
        {20, "ยี่สิบ"},       {22, "ยี่สิบสอง"},    {101, "หนึ่งร้อยเอ็ด"},
        {1005, "หนึ่งพันห้า"}, {210, "สองร้อยสิบ"}, {9999999, "เก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้า"},
    };
    for (const auto& [n, words] : cases)
        EXPECT_EQ(cp874ToUtf8(ThaiNumberText(n)), words) << "n=" << n;
}

TEST(ThaiDigitWord, ChoosesTheWordByCount)
{
    // The first argument decides how a 1 is read: เอ็ด at 0, หนึ่ง at 1 and 3, and nothing at 2.
    // At 2, a 2 reads ยี่. Digits outside 1 to 9 give an empty string.
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(0, 1)), "เอ็ด");
    EXPECT_EQ(ThaiDigitWord(2, 1), "");
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(1, 1)), "หนึ่ง");
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(3, 1)), "หนึ่ง");
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(2, 2)), "ยี่");
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(0, 2)), "สอง");
    EXPECT_EQ(cp874ToUtf8(ThaiDigitWord(0, 9)), "เก้า");
    EXPECT_EQ(ThaiDigitWord(0, 0), "");
    EXPECT_EQ(ThaiDigitWord(1, 10), "");
    EXPECT_EQ(ThaiDigitWord(1, -1), "");
}

TEST(ThaiPlaceWord, PowersOfTenUpToAMillion)
{
    // Only the powers of ten from 10 to 1000000 have words; 1 and 10000000 give an empty string.
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(10)), "สิบ");
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(100)), "ร้อย");
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(1000)), "พัน");
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(10000)), "หมื่น");
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(100000)), "แสน");
    EXPECT_EQ(cp874ToUtf8(ThaiPlaceWord(1000000)), "ล้าน");
    EXPECT_EQ(ThaiPlaceWord(10000000), "");
    EXPECT_EQ(ThaiPlaceWord(1), "");
}

TEST(SplitLeadingGroup, LeadingGroupIsTheRemainderOrAWholeGroup)
{
    // The leading group is the length modulo 6, or a whole group of six when that is zero. A
    // six-digit string such as 000001 is taken whole, leaving an empty rest.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"12345678", "12", "345678"},
        {"123456789012", "123456", "789012"},
        {"1234567890123", "1", "234567890123"},
        {"123456789012345", "123", "456789012345"},
        {"000001", "000001", ""},
    };
    for (const auto& [digits, group, rest] : cases) {
        std::string text = digits;
        EXPECT_EQ(SplitLeadingGroup(text, 6), group) << digits;
        EXPECT_EQ(text, rest) << digits;
    }
}

TEST(PadSatang, AppendsZerosUpToPoint)
{
    // Zeros are appended until the length reaches Point; a string already at or past that length,
    // or Point 0, leaves it as it is.
    EXPECT_EQ(PadSatang("5", 2), "50");
    EXPECT_EQ(PadSatang("5", 3), "500");
    EXPECT_EQ(PadSatang("05", 2), "05");
    EXPECT_EQ(PadSatang("123", 2), "123");
    EXPECT_EQ(PadSatang("5", 0), "5");
}
