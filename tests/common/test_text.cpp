/*
 * Tests the small text helpers: left padding, comma splitting with no quoting or trimming,
 * ASCII-only case folding, and taking the file name after the last path separator.
 */
#include "common/text.h"

#include <gtest/gtest.h>

using namespace kestrova;

TEST(PadLeft, PadsOnlyShortTexts)
{
    EXPECT_EQ(PadLeft("", '0', 3), "000");
    EXPECT_EQ(PadLeft("82", '0', 3), "082");
    EXPECT_EQ(PadLeft("123", '0', 3), "123");
    EXPECT_EQ(PadLeft("12345", '0', 3), "12345");
    // The minus sign counts toward the width and the fill goes in front of it, giving 000000000-2.
    EXPECT_EQ(PadLeft("-2", '0', 11), "000000000-2");
}

TEST(SplitByComma, SplitsAtEveryCommaWithoutQuotingOrTrimming)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(SplitByComma(""), List{""});
    EXPECT_EQ(SplitByComma("abc"), List{"abc"});
    EXPECT_EQ(SplitByComma("a,b"), (List{"a", "b"}));
    EXPECT_EQ(SplitByComma("a,"), (List{"a", ""}));
    EXPECT_EQ(SplitByComma(",,"), (List{"", "", ""}));
    // Quotes and spaces are kept as they are, so a quoted comma still splits the field.
    EXPECT_EQ(SplitByComma(" x ,\"y,z\""), (List{" x ", "\"y", "z\""}));
}

TEST(SplitByComma, ViewsIntoAReusedListGiveTheSameFields)
{
    // The list starts with a leftover entry, and the results still match SplitByComma, so
    // splitByCommaInto does not keep old entries.
    std::vector<std::string_view> views{"left over"};
    for (const std::string_view line : {"", "a,", ",,", "S1,A,B,C,D,E,F"}) {
        splitByCommaInto(line, views);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), SplitByComma(line)) << line;
    }
}

TEST(SameTextIgnoringCase, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(sameTextIgnoringCase("TemplateFile", "TEMPLATEFILE"));
    EXPECT_FALSE(sameTextIgnoringCase("ab", "abc"));
    // A byte above the ASCII range is left unchanged.
    EXPECT_EQ(asciiUpper("th\xCA"), "TH\xCA");
}

TEST(ExtractFileName, KeepsTheTextAfterTheLastSeparator)
{
    // A drive prefix such as C: also ends the folder part, so C:A.rtm gives A.rtm.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Form.rtm", "Form.rtm"},
        {"/opt/kestrova/layouts/New.rtm", "New.rtm"},
        {"sub/BForm.rtm", "BForm.rtm"},
        {"C:\\Labels\\A.rtm", "A.rtm"},
        {"C:A.rtm", "A.rtm"},
        {"/opt/kestrova/", ""},
        {"", ""},
    };
    for (const auto& [fileName, name] : cases)
        EXPECT_EQ(kestrova::ExtractFileName(fileName), name) << fileName;
}
