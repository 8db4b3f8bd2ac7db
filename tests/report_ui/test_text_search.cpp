/*
 * Tests TextSearch, which searches the text of each page of a report in slices on the Qt event
 * loop, counts the matches and moves a current match round the report. start takes the text, a
 * page index to begin from and an optional case flag. next and previous then move the current
 * match, and highlightsOn lists one page's match rectangles. The tests follow the signals
 * finished, progressed, currentChanged and failed through QSignalSpy. A FakePageSource supplies
 * the pages, a set making time and a failing page, and records the requests made to it.
 */
#include "report/ui/preview/text_search.h"

#include "report_ui/fake_page_source.h"

#include "common/cp874.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

void waitUntilFinished(TextSearch& search)
{
    // A finished search has nothing left to wait for. Otherwise the spy runs the event loop, where
    // the slices run, for up to five seconds.
    QSignalSpy finished(&search, &TextSearch::finished);
    if (search.running()) {
        ASSERT_TRUE(finished.wait(5000));
    }
}

std::pair<int, int> currentPlace(const TextSearch& search)
{
    const auto match = search.currentMatch();
    // Gives the page index and the 1-based match number of the current match, or (-1, 0) when
    // there is none.
    return match ? std::pair(match->first, search.currentNumber()) : std::pair(-1, 0);
}

// Ten pages; "Somsak" twice on page 3, once on page 6 and once on page 9 (counted from 1).
FakePageSource somsakPages()
{
    // Page indexes count from 0, so the text added at index 2 is on the third page. That page
    // holds two matching lines.
    FakePageSource pages(10);
    pages.addText(2, "Somsak Jaidee");
    pages.addText(2, "SOMSAK");
    pages.addText(5, "somsak");
    pages.addText(8, "Dr. Somsak");
    return pages;
}

} // namespace

TEST(TextSearch, CountsMatchesIgnoringCaseAndStepsThroughThemRoundTheReport)
{
    FakePageSource pages = somsakPages();
    TextSearch search(pages);
    // The search begins at page index 4. The next call asks for the first match from there on,
    // which becomes current once the matches are found. Match numbers count from the start of the
    // report: page 2 holds numbers 1 and 2, page 5 holds 3 and page 8 holds 4.
    search.start(QStringLiteral("somsak"), 4);
    search.next();
    waitUntilFinished(search);
    EXPECT_EQ(search.matchCount(), 4);
    EXPECT_EQ(search.pagesSearched(), 10);
    EXPECT_EQ(currentPlace(search), std::pair(5, 3)) << "the first match from page 5 on";

    // Stepping forward past number 4 wraps round to the first match on page 2. Stepping backward
    // from number 3 retraces the same order and wraps from number 1 to number 4.
    const std::pair<int, int> forward[] = {{8, 4}, {2, 1}, {2, 2}, {5, 3}};
    for (const auto& expected : forward) {
        search.next();
        EXPECT_EQ(currentPlace(search), expected);
    }
    const std::pair<int, int> backward[] = {{2, 2}, {2, 1}, {8, 4}};
    for (const auto& expected : backward) {
        search.previous();
        EXPECT_EQ(currentPlace(search), expected);
    }
}

TEST(TextSearch, MatchesCaseWhenAsked)
{
    FakePageSource pages = somsakPages();
    TextSearch search(pages);
    // With the third argument true, only the all-capitals line matches.
    search.start(QStringLiteral("SOMSAK"), 0, true);
    waitUntilFinished(search);
    EXPECT_EQ(search.matchCount(), 1);
}

TEST(TextSearch, FindsThaiAsTyped)
{
    FakePageSource pages(4);
    pages.addText(1, utf8ToCp874("สมชาย ใจดี"));
    pages.addText(3, utf8ToCp874("นายสมชาย"));
    TextSearch search(pages);
    // The query is typed as Qt text and compared as CP874 bytes. It therefore also matches inside
    // the longer word on page index 3.
    search.start(QStringLiteral("สมชาย"), 0);
    search.next();
    waitUntilFinished(search);
    EXPECT_EQ(search.matchCount(), 2);
    EXPECT_EQ(currentPlace(search), std::pair(1, 1));
    EXPECT_EQ(search.highlightsOn(3).size(), 1u);
}

TEST(TextSearch, RefusesATextNoPageCanHold)
{
    FakePageSource pages(2);
    TextSearch search(pages);
    // Characters that CP874 cannot hold make start throw, and the search is left neither started
    // nor running.
    EXPECT_THROW(search.start(QStringLiteral("日本"), 0), ECodePageError);
    EXPECT_FALSE(search.started());
    EXPECT_FALSE(search.running());
}

TEST(TextSearch, MarksEveryMatchOfAPageAndTheCurrentOneStronger)
{
    FakePageSource pages = somsakPages();
    TextSearch search(pages);
    search.start(QStringLiteral("somsak"), 0);
    waitUntilFinished(search);
    // The search began at page 0, so the first next goes to number 1 and the second to number 2.
    // Both are on page 2, and the second is the current one.
    search.next();
    search.next();
    const auto marks = search.highlightsOn(2);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FALSE(marks[0].current);
    EXPECT_TRUE(marks[1].current);
    EXPECT_LT(marks[0].area.top(), marks[1].area.top()) << "in reading order";
    EXPECT_TRUE(search.highlightsOn(0).empty());
}

TEST(TextSearch, SearchesInSlicesAndCanBeStopped)
{
    // Enough pages that a slice cannot search them all: the window answers between slices.
    FakePageSource pages(2'000);
    // A slow source makes the 2,000 pages need many slices, so progressed fires before the search
    // reaches the last page.
    pages.setMakingTime(std::chrono::microseconds(100));
    pages.addText(1'999, "needle");
    TextSearch search(pages);
    QSignalSpy progressed(&search, &TextSearch::progressed);
    search.start(QStringLiteral("needle"), 0);
    EXPECT_EQ(search.pagesSearched(), 0) << "start returns before any page is searched";
    ASSERT_TRUE(progressed.wait(5000));
    const int afterOneSlice = search.pagesSearched();
    EXPECT_GT(afterOneSlice, 0);
    EXPECT_LT(afterOneSlice, 2'000);

    search.stop();
    EXPECT_FALSE(search.running());
    // Events run for 50 ms here, so a slice still queued would show up as more pages searched.
    QTest::qWait(50);
    EXPECT_EQ(search.pagesSearched(), afterOneSlice) << "a stopped search does no more";

    // The only match lies on a page not yet searched, so next has to resume the search to reach
    // it.
    search.next();
    EXPECT_TRUE(search.running()) << "asking for a match not reached yet goes on searching";
    QSignalSpy moved(&search, &TextSearch::currentChanged);
    ASSERT_TRUE(moved.wait(20'000));
    EXPECT_EQ(currentPlace(search), std::pair(1'999, 1));
}

TEST(TextSearch, StopsAtAPageThatCannotBeMadeWithItsMessage)
{
    FakePageSource pages = somsakPages();
    // Making page index 4 fails. The search stops there, keeping only the two matches on page 2.
    pages.failOn(4);
    TextSearch search(pages);
    QSignalSpy failed(&search, &TextSearch::failed);
    search.start(QStringLiteral("somsak"), 0);
    ASSERT_TRUE(failed.wait(5000));
    // The failed signal carries the message of the exception the page source threw.
    EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), FakePageSource::scriptError.what());
    EXPECT_FALSE(search.running());
    EXPECT_EQ(search.matchCount(), 2) << "the matches before the page stay";
}

TEST(TextSearch, SearchesTextPagesOnly)
{
    FakePageSource pages = somsakPages();
    TextSearch search(pages);
    search.start(QStringLiteral("somsak"), 0);
    waitUntilFinished(search);
    // The search makes one text request for each of the ten pages and never asks for a whole page.
    EXPECT_EQ(pages.textRequests, 10);
    EXPECT_TRUE(pages.requested.empty()) << "no whole page was made for the search";
}
