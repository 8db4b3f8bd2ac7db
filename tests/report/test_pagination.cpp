/*
 * Checks Pagination, which takes a PageGeometry and a record count. From them it works out where
 * each record prints (page, column, row, and left and top offsets), which records each page holds,
 * how many pages there are, and where the header, title, footer and summary bands start. Every
 * case starts from sheet() and applies a Change to it, so each expected number can be traced from
 * the 100 mm page described above sheet(). Lengths are compared exactly, as Length values built
 * from millimetres.
 */
#include "report/render/pagination.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace kestrova::report;

namespace {

Length mm(double value)
{
    return Length::mm(value);
}

// The leading true marks the band as present, unlike a default BandExtent, which the cases assign
// to drop a header, footer or detail. The second value is the gap after the band and the third is
// its print position.
BandExtent band(double height, double bottomOffset = 0, double printPosition = 0)
{
    return {true, mm(height), mm(bottomOffset), mm(printPosition)};
}

// A page 100 mm high with 10 mm margins top and bottom and 5 mm at the left; a 10 mm header and footer
// leave the body from 20 mm to 80 mm: 60 mm, three detail rows of 20 mm. Two columns of 40 mm, 5 mm apart,
// start at 5 mm and 50 mm.
PageGeometry sheet()
{
    PageGeometry g;
    g.pageHeight = mm(100);
    g.marginTop = mm(10);
    g.marginBottom = mm(10);
    g.marginLeft = mm(5);
    g.header = band(10);
    g.detail = band(20);
    g.footer = band(10);
    g.columns = 2;
    g.columnWidth = mm(40);
    g.columnSpacing = mm(5);
    return g;
}

using Change = std::function<void(PageGeometry&)>;

// A null Change, as in the cases that pass {}, leaves the plain sheet.
PageGeometry sheetWith(const Change& change)
{
    PageGeometry g = sheet();
    if (change)
        change(g);
    return g;
}

struct PlacementCase {
    std::string why;
    Change change;
    std::int64_t record;
    int page, column, row;
    double left, top; // mm
};

TEST(Pagination, PlacesRecordsOnPagesColumnsAndRows)
{
    // Records fill each column from top to bottom before moving to the next, instead of filling
    // each row across.
    const auto down = [](PageGeometry& g) { g.traversal = ColumnTraversal::ctTopToBottom; };
    // Worked from sheet(): the columns start at the 5 mm margin and at 5 + 40 + 5 = 50 mm, and the
    // rows start at 20, 40 and 60 mm. Across, record 5 is in row 5 / 2 = 2 and column 5 % 2 = 1,
    // so it prints at 50, 60. Down, a column takes three rows, so record 3 is column 1, row 0.
    // With no header or footer the body runs from 10 to 90 mm, which holds four rows, so record 7
    // lands in row 3 at 10 + 3 * 20 = 70 mm.
    const PlacementCase cases[] = {
        {"the first record opens the first row under the header", {}, 0, 0, 0, 0, 5, 20},
        {"across: the second record fills the row's second column", {}, 1, 0, 1, 0, 50, 20},
        {"across: the third record starts the second row", {}, 2, 0, 0, 1, 5, 40},
        {"across: the sixth record ends the third and last row", {}, 5, 0, 1, 2, 50, 60},
        {"six records fill a page; the seventh opens the next under its header", {}, 6, 1, 0, 0, 5, 20},
        {"page 3 starts after twelve records", {}, 12, 2, 0, 0, 5, 20},
        {"down: the second record goes under the first", down, 1, 0, 0, 1, 5, 40},
        {"down: the fourth record starts the second column at the top", down, 3, 0, 1, 0, 50, 20},
        {"down: the seventh record opens the next page", down, 6, 1, 0, 0, 5, 20},
        {"a 3 mm gap after 18 mm labels: rows every 21 mm", [](PageGeometry& g) { g.detail = band(18, 3); }, 2, 0, 0, 1,
         5, 41},
        {"the gap after the last row need not fit: 20 + 2 * 21 + 18 = 80 holds three rows",
         [](PageGeometry& g) { g.detail = band(18, 3); }, 5, 0, 1, 2, 50, 62},
        {"a 15 mm title after the header leaves two rows on page 1 (35 to 75 mm)",
         [](PageGeometry& g) { g.title = band(15); }, 2, 0, 0, 1, 5, 55},
        {"with the title, the fifth record opens page 2, where the title does not print",
         [](PageGeometry& g) { g.title = band(15); }, 4, 1, 0, 0, 5, 20},
        {"a detail print position of 30 mm (40 mm on the page) moves rows down: two fit",
         [](PageGeometry& g) { g.detail = band(20, 0, 30); }, 4, 1, 0, 0, 5, 40},
        {"a print position above the header's end does not move the detail up",
         [](PageGeometry& g) { g.detail = band(20, 0, 5); }, 0, 0, 0, 0, 5, 20},
        {"without header and footer the body runs from margin to margin: four rows",
         [](PageGeometry& g) { g.header = {}, g.footer = {}; }, 7, 0, 1, 3, 50, 70},
        {"a detail taller than the body still prints one row per page", [](PageGeometry& g) { g.detail = band(70); }, 3,
         1, 1, 0, 50, 20},
        {"one column: records go straight down", [](PageGeometry& g) { g.columns = 1; }, 4, 1, 0, 1, 5, 40},
    };
    // Each Pagination is built for 100 records, more than any placed record needs. Each case also
    // checks that recordsOn agrees with the page that place() chose.
    for (const PlacementCase& c : cases) {
        const Pagination pagination(sheetWith(c.change), 100);
        const RecordPlacement p = pagination.place(c.record);
        EXPECT_EQ(p.page, c.page) << c.why;
        EXPECT_EQ(p.column, c.column) << c.why;
        EXPECT_EQ(p.row, c.row) << c.why;
        EXPECT_EQ(p.left, mm(c.left)) << c.why;
        EXPECT_EQ(p.top, mm(c.top)) << c.why;
        const RecordRange onPage = pagination.recordsOn(p.page);
        EXPECT_TRUE(c.record >= onPage.first && c.record < onPage.end) << c.why;
    }
}

struct PageCountCase {
    std::string why;
    Change change;
    std::int64_t records;
    int pages;
    std::optional<int> summaryPage;
    double summaryTop = 0; // mm
};

TEST(Pagination, CountsPagesAndPlacesTheSummary)
{
    const auto summary = [](PageGeometry& g) { g.summary = band(10); };
    // Traced from sheet(): 100,000 records at six a page fill 16,666 pages, and the last four need
    // one more page, giving 16,667. A 55 mm title moves the body's start to 75 mm, where no 20 mm
    // row fits before 80 mm, so all six records go to page 2. Across, five records take three rows
    // ending at 80 mm. A 10 mm summary would then end at 90 mm, past the footer, so it moves to
    // page 2 at 20 mm.
    const PageCountCase cases[] = {
        {"an empty list still makes one page with header and footer", {}, 0, 1, {}},
        {"one record, one page", {}, 1, 1, {}},
        {"six records fill exactly one page", {}, 6, 1, {}},
        {"the seventh record needs a second page", {}, 7, 2, {}},
        {"thirteen records: two full pages and one record", {}, 13, 3, {}},
        {"100,000 records at six a page", {}, 100'000, 16'667, {}},
        {"a title taking two rows' room: 4 + 6 + 6 records on three pages",
         [](PageGeometry& g) { g.title = band(15); },
         16,
         3,
         {}},
        {"a title filling page 1 sends every record to the pages after it",
         [](PageGeometry& g) { g.title = band(55); },
         6,
         2,
         {}},
        {"no detail band: the records print nothing, one page", [](PageGeometry& g) { g.detail = {}; }, 50, 1, {}},
        {"the summary follows the last row: four records use two rows, so it starts at 60 mm", summary, 4, 1, 0, 60},
        {"the summary follows five records across in three rows, at 80 mm, and does not fit above the footer", summary,
         5, 2, 1, 20},
        {"a full page sends the summary to a page of its own", summary, 6, 2, 1, 20},
        {"down: four records fill the first column, so the summary goes after its three rows",
         [](PageGeometry& g) { g.summary = band(10), g.traversal = ColumnTraversal::ctTopToBottom; }, 4, 2, 1, 20},
        {"down: two records in one column leave room at 60 mm",
         [](PageGeometry& g) { g.summary = band(10), g.traversal = ColumnTraversal::ctTopToBottom; }, 2, 1, 0, 60},
        {"an empty list: the summary follows the title",
         [](PageGeometry& g) { g.summary = band(10), g.title = band(5); }, 0, 1, 0, 25},
    };
    // summaryTop must give a value on the expected summary page only, and must be empty on every
    // other page, including every page of the cases that have no summary band.
    for (const PageCountCase& c : cases) {
        const Pagination pagination(sheetWith(c.change), c.records);
        EXPECT_EQ(pagination.pageCount(), c.pages) << c.why;
        for (int page = 0; page < pagination.pageCount(); ++page) {
            const std::optional<Length> top = pagination.summaryTop(page);
            if (c.summaryPage && page == *c.summaryPage) {
                ASSERT_TRUE(top.has_value()) << c.why;
                EXPECT_EQ(*top, mm(c.summaryTop)) << c.why;
            } else {
                EXPECT_FALSE(top.has_value()) << c.why << " (page " << page << ")";
            }
        }
    }
}

TEST(Pagination, RecordRangesCoverTheListOnceInOrder)
{
    // With a 15 mm title the pages hold 4, 6 and 6 records, so 17 records run onto a fourth page
    // that holds one. Each range must start where the previous one ended.
    const Pagination pagination(sheetWith([](PageGeometry& g) { g.title = band(15); }), 17);
    std::int64_t next = 0;
    for (int page = 0; page < pagination.pageCount(); ++page) {
        const RecordRange range = pagination.recordsOn(page);
        EXPECT_EQ(range.first, next) << "page " << page;
        next = range.end;
    }
    EXPECT_EQ(next, 17);
    EXPECT_EQ(pagination.recordsOn(0).count(), 4) << "two rows of two under the title";
}

TEST(Pagination, HeaderAndFooterOnEveryPageTitleOnlyOnTheFirst)
{
    const Pagination pagination(sheetWith([](PageGeometry& g) { g.title = band(15); }), 20);
    ASSERT_GT(pagination.pageCount(), 2);
    EXPECT_EQ(pagination.headerTop(), mm(10));
    EXPECT_EQ(pagination.footerTop(), mm(80)) << "100 mm page less the 10 mm margin and the 10 mm footer";
    EXPECT_EQ(pagination.titleTop(0), mm(20)) << "under the header";
    EXPECT_FALSE(pagination.titleTop(1).has_value());

    // A 50 mm print position puts the footer at 10 + 50 = 60 mm, instead of at the page height
    // less the margin and the footer's height.
    const Pagination positioned(sheetWith([](PageGeometry& g) { g.footer = band(10, 0, 50); }), 1);
    EXPECT_EQ(positioned.footerTop(), mm(60)) << "a footer print position counts from the top margin";
}

} // namespace
