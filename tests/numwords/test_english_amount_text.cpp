/*
 * Tests the English amount wording. EnglishAmountText writes a long double in upper-case words:
 * the whole part, then POINT and one word per decimal digit. EnglishNumberText words a whole
 * number, with an optional AND inside each hundreds group. EnglishWord looks up single words from
 * its table, and EnglishDecimalText words the fraction alone. Whole parts outside the 32-bit range
 * throw the same EConvertError message as StrToInt.
 */
#include "common/errors.h"
#include "numwords/english_text.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {
struct EnglishCase {
    long double amount;
    const char* words;
};
} // namespace

TEST(EnglishAmountText, WorkedValues)
{
    // Zero gives empty text, and a zero decimal digit reads OH, so 2.05 becomes TWO POINT OH FIVE.
    // Hyphens join tens and units, and a comma follows MILLION when a thousands group comes next.
    const EnglishCase cases[] = {
        {0, ""},
        {0.5, "POINT FIVE"},
        {0.05, "POINT OH FIVE"},
        {0.1 + 0.2, "POINT THREE"},
        {5, "FIVE"},
        {15, "FIFTEEN"},
        {20, "TWENTY"},
        {21, "TWENTY-ONE"},
        {99, "NINETY-NINE"},
        {2.05, "TWO POINT OH FIVE"},
        {12.5, "TWELVE POINT FIVE"},
        {1234.5678, "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE SIX SEVEN EIGHT"},
        {1234567.25, "ONE MILLION, TWO HUNDRED THIRTY-FOUR THOUSAND FIVE HUNDRED AND SIXTY-SEVEN POINT TWO FIVE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishAmountText(c.amount), c.words) << "amount=" << static_cast<double>(c.amount);
}

// "AND" stands before the smallest non-zero remainder below a hundred, a thousand or a million; a whole number
// of thousands above 100,000 takes it inside its hundreds; the boundaries themselves have none.
TEST(EnglishAmountText, AndRules)
{
    // In 1100 the remainder is a whole hundred, so AND comes before ONE HUNDRED. In 1101 the
    // remainder below a hundred takes it instead. 123000 is a whole number of thousands above
    // 100,000, so AND sits inside ONE HUNDRED AND TWENTY-THREE. 1001000 reads with a comma only.
    const EnglishCase cases[] = {
        {100, "ONE HUNDRED"},
        {101, "ONE HUNDRED AND ONE"},
        {110, "ONE HUNDRED AND TEN"},
        {1000, "ONE THOUSAND"},
        {1001, "ONE THOUSAND AND ONE"},
        {1010, "ONE THOUSAND AND TEN"},
        {1100, "ONE THOUSAND AND ONE HUNDRED"},
        {1101, "ONE THOUSAND ONE HUNDRED AND ONE"},
        {100000, "ONE HUNDRED THOUSAND"},
        {100100, "ONE HUNDRED THOUSAND AND ONE HUNDRED"},
        {123000, "ONE HUNDRED AND TWENTY-THREE THOUSAND"},
        {123400, "ONE HUNDRED TWENTY-THREE THOUSAND AND FOUR HUNDRED"},
        {123456, "ONE HUNDRED TWENTY-THREE THOUSAND FOUR HUNDRED AND FIFTY-SIX"},
        {150000, "ONE HUNDRED AND FIFTY THOUSAND"},
        {1000000, "ONE MILLION"},
        {1000001, "ONE MILLION AND ONE"},
        {1000100, "ONE MILLION AND ONE HUNDRED"},
        {1001000, "ONE MILLION, ONE THOUSAND"},
        {1100000, "ONE MILLION AND ONE HUNDRED THOUSAND"},
        {1250000, "ONE MILLION, TWO HUNDRED AND FIFTY THOUSAND"},
        {2500000, "TWO MILLION AND FIVE HUNDRED THOUSAND"},
        {12345678, "TWELVE MILLION, THREE HUNDRED FORTY-FIVE THOUSAND SIX HUNDRED AND SEVENTY-EIGHT"},
        {100010000, "ONE HUNDRED MILLION, TEN THOUSAND"},
        {1000000000, "ONE THOUSAND MILLION"},
        {2147483647, "TWO THOUSAND ONE HUNDRED FORTY-SEVEN MILLION, FOUR HUNDRED EIGHTY-THREE THOUSAND SIX "
                     "HUNDRED AND FORTY-SEVEN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishAmountText(c.amount), c.words) << "amount=" << static_cast<double>(c.amount);
}

TEST(EnglishAmountText, NegativeAmountsReadMinusBeforeTheWords)
{
    EXPECT_EQ(EnglishAmountText(-1234.5), "MINUS ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE");
    EXPECT_EQ(EnglishAmountText(-0.5), "MINUS POINT FIVE");
    // Negative zero gives empty text, with no MINUS.
    EXPECT_EQ(EnglishAmountText(-0.0), "");
}

TEST(EnglishAmountText, WholePartsBeyond32BitsAndTheExponentFormRaise)
{
    // Each message quotes the amount's digits as FloatText writes them, E form included, and drops
    // the sign of a negative amount. 0.00001 is refused even though its whole part is zero.
    const std::pair<long double, const char*> cases[] = {
        {2147483648.0L, "'2147483648' is not a valid integer value"},
        {999999999999999.0L, "'999999999999999' is not a valid integer value"},
        {1e15L, "'1E15' is not a valid integer value"},
        {1.5e15L, "'1.5E15' is not a valid integer value"},
        {0.00001L, "'1E-5' is not a valid integer value"},
        {-2147483648.0L, "'2147483648' is not a valid integer value"},
    };
    for (const auto& [amount, message] : cases) {
        try {
            EnglishAmountText(amount);
            ADD_FAILURE() << "no error for " << static_cast<double>(amount);
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(EnglishNumberText, AndFlagReachesEveryHundredsGroup)
{
    EXPECT_EQ(EnglishNumberText(0, true), "");
    EXPECT_EQ(EnglishNumberText(100, true), "ONE HUNDRED");
    EXPECT_EQ(EnglishNumberText(123, false), "ONE HUNDRED TWENTY-THREE");
    EXPECT_EQ(EnglishNumberText(123, true), "ONE HUNDRED AND TWENTY-THREE");
    // With the flag set, AND appears inside every hundreds group: millions, thousands and units
    // alike.
    EXPECT_EQ(EnglishNumberText(101101101, true),
              "ONE HUNDRED AND ONE MILLION, ONE HUNDRED AND ONE THOUSAND ONE HUNDRED AND ONE");
}

TEST(EnglishWord, TableWordsOnly)
{
    EXPECT_EQ(EnglishWord(13), "THIRTEEN");
    EXPECT_EQ(EnglishWord(40), "FORTY");
    // Only numbers with a word of their own in the table are found; any other number gives empty
    // text.
    EXPECT_EQ(EnglishWord(1000000), "MILLION");
    EXPECT_EQ(EnglishWord(0), "");
    EXPECT_EQ(EnglishWord(21), "");
    EXPECT_EQ(EnglishWord(200), "");
    EXPECT_EQ(EnglishWord(-10), "");
}

TEST(EnglishDecimalText, OneWordPerDecimalDigit)
{
    // The decimal words come with a space on each side, ready to join the whole-number words. A
    // whole number gives empty text.
    EXPECT_EQ(EnglishDecimalText(2.05), " POINT OH FIVE ");
    EXPECT_EQ(EnglishDecimalText(3), "");
    // The nine digits 0.123456789 fit within 15 significant digits, so each gets a word; the
    // trailing zero adds none.
    EXPECT_EQ(EnglishDecimalText(0.1234567890), " POINT ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE ");
}
