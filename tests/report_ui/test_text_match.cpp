/*
 * Tests findText, which returns the byte offsets of the non-overlapping matches of a search text
 * in a code page 874 line. It also tests matchArea, which turns a byte range of a placed text item
 * into a highlight rectangle. The matchArea test checks that adjoining ranges meet end to end and
 * that each area keeps the item box's top and height.
 */
#include "report/ui/preview/text_match.h"

#include "common/cp874.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

TEST(FindText, FindsEveryOccurrenceOnceLeftToRight)
{
    // Offsets count code page 874 bytes. The first word is five bytes, then a space, a four-byte
    // word and another space, so the repeat starts at byte 11 and the middle word at byte 6.
    const std::string thai = utf8ToCp874("สมชาย ใจดี สมชาย");
    const struct {
        std::string line, text;
        bool caseSensitive;
        std::vector<std::size_t> found;
    } cases[] = {
        {"HN650014", "650", false, {2}},
        {"Somsak SOMSAK somsak", "somsak", false, {0, 7, 14}},
        {"Somsak SOMSAK somsak", "somsak", true, {14}},
        {"aaaa", "aa", false, {0, 2}}, // occurrences do not overlap
        {"abc", "", false, {}},
        {"ab", "abc", false, {}},
        {thai, utf8ToCp874("สมชาย"), false, {0, 11}},
        {thai, utf8ToCp874("ใจดี"), true, {6}},
        // Bytes above 0x7F have no case: the Thai letters 0xC1..0xDA are not folded like Latin ones.
        {utf8ToCp874("มม"), "\xE1\xE1", false, {}},
    };
    // The line goes back to UTF-8 in the failure message so that Thai cases print readably.
    for (const auto& c : cases)
        EXPECT_EQ(findText(c.line, c.text, c.caseSensitive), c.found) << cp874ToUtf8(c.line) << " / " << c.text;
}

TEST(MatchArea, MeasuresTheMatchAlongTheLine)
{
    TextItem item;
    // Six Latin bytes plus five Thai bytes make eleven, so the ranges 0..3, 3..6 and 6..11 tile
    // the whole line.
    item.text = "ABCDEF" + utf8ToCp874("สมชาย");
    item.font = {"DejaVu Sans", 10, false, false, false};
    item.origin = {10000, 20000};
    item.box = {10000, 17000, 30000, 4000};
    const QRectF whole = matchArea(item, 0, item.text.size());
    const QRectF first = matchArea(item, 0, 3);
    const QRectF second = matchArea(item, 3, 3);
    const QRectF thai = matchArea(item, 6, 5);
    // Origin and box both start at x = 10000, and the first range begins there.
    EXPECT_DOUBLE_EQ(first.left(), 10000);
    // Each range's left edge is measured separately, so neighbouring edges may differ by up to one
    // unit.
    EXPECT_NEAR(second.left(), first.right(), 1);
    EXPECT_NEAR(thai.left(), second.right(), 1);
    EXPECT_NEAR(thai.right(), whole.right(), 1);
    EXPECT_GT(thai.width(), 0);
    for (const QRectF& area : {whole, first, second, thai}) {
        // Only the horizontal extent depends on the range; vertically every area copies the item
        // box.
        EXPECT_EQ(area.top(), item.box.top());
        EXPECT_EQ(area.height(), item.box.height());
    }

    item.angle = 90;
    EXPECT_EQ(matchArea(item, 3, 3), item.box) << "turned text is marked whole";
}
