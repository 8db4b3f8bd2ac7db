#include "reportfuncs/computations.h"

#include <gtest/gtest.h>

using namespace kestrova;

namespace {
struct WrapCase {
    const char* line;
    std::int32_t maxCol;
    const char* result;
};
} // namespace

TEST(WrapText, WorkedValues)
{
    const WrapCase cases[] = {
        {"12/3 Moo 4, Bang Rak, Bangkok 10500", 15, "12/3 Moo 4,\r\n Bang Rak,\r\n Bangkok 10500"},
        {"12/3 Moo 4, Bang Rak, Bangkok 10500", 40, "12/3 Moo 4, Bang Rak, Bangkok 10500"},
        {"one two three four five six", 10, "one two three four five six"},
        {"abc,de", 3, "abc,\r\nde"},
        {"abc,d", 3, "abc,d"},
        {"aa,bb,cc", 6, "aa,bb,\r\ncc"},
        {"aa,bb,cc", 4, "aa,\r\nbb,cc"},
        {"", 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.line, c.maxCol), c.result) << "line=" << c.line << " maxCol=" << c.maxCol;
}

TEST(WrapText, QuotesHoldBreaksBack)
{
    const WrapCase cases[] = {
        {"'x,y',zz,ww", 3, "'x,y',\r\nzz,\r\nww"},
        {"\"x,y\",zz,ww", 3, "\"x,y\",\r\nzz,\r\nww"},
        {"\"it's,here\",zz", 3, "\"it's,here\",\r\nzz"}, // an apostrophe inside double quotes is text
        {"'open,never,closed", 2, "'open,never,closed"},
        {"a,'open\r\nnever,closed", 1, "a,\r\n'open\r\nnever,closed"}, // not even at an existing CR LF
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.line, c.maxCol), c.result) << "line=" << c.line << " maxCol=" << c.maxCol;
}

TEST(WrapText, ExistingLineBreaks)
{
    const WrapCase cases[] = {
        {"first\r\nsecond,third", 6, "first\r\nsecond,\r\nthird"},
        {"ab\r\ncd", 40, "ab\r\ncd"},
        {"ab\rcd,ef", 40, "ab\rcd,ef"}, // a CR alone is no break
        // A CR LF right after a breaking comma starts the next piece; no break is added before it.
        {"ab,\r\ncd", 2, "ab,\r\ncd"},
        {"ab,,\r\ncd", 2, "ab,\r\n,\r\ncd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.line, c.maxCol), c.result) << "line=" << c.line << " maxCol=" << c.maxCol;
}

TEST(WrapText, ZeroOrLessBreaksAfterEveryComma)
{
    const WrapCase cases[] = {
        {"aaaaaaaaaa,bbbbbbbbbb,cccccccccc", 0, "aaaaaaaaaa,\r\nbbbbbbbbbb,\r\ncccccccccc"},
        {"aaaaaaaaaa,bbbbbbbbbb,cccccccccc", -5, "aaaaaaaaaa,\r\nbbbbbbbbbb,\r\ncccccccccc"},
        {",aa,bb", 0, ",aa,\r\nbb"},           // a comma at the start of the line cannot break it
        {"a,,,bb,cc", 0, "a,\r\n,,bb,\r\ncc"}, // a run of commas after a break starts the next line
        {"a,,,b,c", 0, "a,\r\n,,b,c"},         // the scan stands on the last character at the second break
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.line, c.maxCol), c.result) << "line=" << c.line << " maxCol=" << c.maxCol;
}
