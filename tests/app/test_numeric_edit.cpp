/*
 * Checks the numeric edit: formatWithDisplayFormat turns a number into text with a format whose
 * part after the semicolon is used for negatives, and the form's edits show the plain number while
 * focused, the formatted one after, and take only whole 32-bit numbers when typed.
 */
#include "app/numeric_edit.h"
#include "form_test.h"

#include <climits>

using namespace kestrova;

struct DisplayCase {
    std::int64_t value;
    const char* format;
    const char* text;
};

TEST(NumericEdit, DisplayFormats)
{
    // Example: -1234 with ",0;(,0)" takes the negative part, groups by thousands and puts the
    // digits in brackets without a sign, giving (1,234); "0" has no negative part, so -7 keeps its
    // minus.
    const DisplayCase cases[] = {
        {1, "0;(0)", "1"},
        {0, "0;(0)", "0"},
        {-5, "0;(0)", "(5)"},
        {1234567, "0;(0)", "1234567"},
        {999, ",0;(,0)", "999"},
        {1000, ",0;(,0)", "1,000"},
        {1234567, ",0;(,0)", "1,234,567"},
        {-1234, ",0;(,0)", "(1,234)"},
        {INT_MIN, ",0;(,0)", "(2,147,483,648)"},
        {INT_MAX, ",0;(,0)", "2,147,483,647"},
        {-7, "0", "-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatWithDisplayFormat(c.value, c.format), c.text) << c.value << " as " << c.format;
}

TEST_F(FormTest, NumericEditShowsThePlainNumberWhileTypedAndItsFormatAfterwards)
{
    enter(form->txtNumID, "-1234");
    EXPECT_EQ(form->txtNumID->text(), "-1234");
    EXPECT_EQ(form->txtNumID->value(), -1234);
    form->txtBarcode->setFocus();
    EXPECT_EQ(form->txtNumID->text(), "(1,234)");
    form->txtNumID->setFocus();
    EXPECT_EQ(form->txtNumID->text(), "-1234");
}

struct TypedNumberCase {
    const char* typed;
    const char* shown;
    std::int32_t value;
};

TEST_F(FormTest, NumericEditTakesWholeNumbersOf32BitsOnly)
{
    // A digit that would leave the 32-bit range is refused: a further 9 after INT_MAX is dropped,
    // and so is the final 8 of 2147483648, leaving 214748364. Dots and letters are dropped; a lone
    // minus or nothing gives 0.
    const TypedNumberCase cases[] = {
        {"2147483647", "2147483647", INT_MAX},
        {"21474836479", "2147483647", INT_MAX}, // one digit more would leave the range
        {"2147483648", "214748364", 214748364},
        {"-2147483648", "-2147483648", INT_MIN},
        {"1.5", "15", 15},
        {"12ab3", "123", 123},
        {"-", "-", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        enter(form->txtIncValue, c.typed);
        EXPECT_EQ(form->txtIncValue->text(), c.shown) << c.typed;
        EXPECT_EQ(form->txtIncValue->value(), c.value) << c.typed;
    }
}
