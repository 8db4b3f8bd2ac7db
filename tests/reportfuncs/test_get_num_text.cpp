/*
 * Tests GetNumText, which spells a number in words and ignores its sign. A selector equal to "TH"
 * in any letter case gives Thai baht-and-satang wording in CP874, and any other selector gives
 * English capitals. The conversion errors it raises must pass through with their own messages.
 * FormatTaxBranch must return an empty string for every input tried.
 */
#include "common/cp874.h"
#include "common/errors.h"
#include "reportfuncs/computations.h"

#include <gtest/gtest.h>

using namespace kestrova;

TEST(GetNumText, LanguageSelectorAndAbsoluteValue)
{
    constexpr const char* thai = "หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์";
    constexpr const char* english = "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE";
    // "THAI" and " TH" are not an exact match, so they get English. English zero comes back empty,
    // while Thai zero has words.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"TH", 1234.5, thai},
        {"th", 1234.5, thai},
        {"tH", -1234.5, thai},
        {"THAI", 1234.5, english},
        {"", 1234.5, english},
        {"EN", -1234.5, english},
        {" TH", 1234.5, english},
        {"TH", 0, "ศูนย์บาทถ้วน"},
        {"en", 0, ""},
        {"TH", 1.255, "หนึ่งบาทยี่สิบหกสตางค์"},
    };
    for (const auto& [lang, number, words] : cases)
        EXPECT_EQ(cp874ToUtf8(GetNumText(lang, number)), words) << "lang='" << lang << "' number=" << number;
}

TEST(GetNumText, ConversionErrorsPassUnchanged)
{
    // Magnitudes of 2^31 and more, and 1e-5, raise EConvertError. The message shows the value
    // without its sign, as with -1e15.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"TH", 1e15, "'1E15' is not a valid integer value"},
        {"TH", -1e15, "'1E15' is not a valid integer value"},
        {"EN", 2147483648.0, "'2147483648' is not a valid integer value"},
        {"EN", 1e-5, "'1E-5' is not a valid integer value"},
    };
    for (const auto& [lang, number, message] : cases) {
        try {
            GetNumText(lang, number);
            ADD_FAILURE() << "no error for lang=" << lang << " number=" << number;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(FormatTaxBranch, AlwaysEmpty)
{
    EXPECT_EQ(FormatTaxBranch("", 0), "");
    EXPECT_EQ(FormatTaxBranch("company", 1), "");
    EXPECT_EQ(FormatTaxBranch("\xca", -2147483647 - 1), "");
}
