/*
 * Drives a shown PageView over a fake page source with key, wheel and zoom input. It checks which
 * pages the view asks for, where it scrolls and which page it calls current. It also checks how
 * far its tile cache grows and how it reports a page that fails. Each check follows a forced
 * repaint, because the view asks the source for pages while painting.
 */
#include "report/ui/preview/page_view.h"

#include "report_ui/fake_page_source.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

const QSizeF a4(210000, 297000);

// A view of `pages` on the screen, 600 x 800 pixels.
struct ShownView {
    // Sizes the view before the page source and zoom are set, then shows and paints it once. The
    // first requests therefore come from a 600 x 800 viewport at the given zoom.
    explicit ShownView(FakePageSource& pages, Zoom zoom, std::size_t cacheBytes = PageView::defaultCacheBytes)
        : view(nullptr, cacheBytes)
    {
        view.resize(600, 800);
        view.setPageSource(&pages, a4);
        view.setZoom(zoom);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        paint();
    }
    // grab() renders the viewport at once, running its paint event without waiting for the event
    // loop.
    void paint() { view.viewport()->grab(); }
    // Repaints after each key so that the pages requested and the tiles cached follow the new
    // scroll position before the test reads them.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, key, modifiers);
        paint();
    }

    PageView view;
};

const Zoom wholePage{Zoom::Fit::WholePage, 100};
const Zoom actualSize{Zoom::Fit::Percentage, 100};

} // namespace

TEST(PageView, AsksOnlyForThePagesInView)
{
    // With 1,430 pages, the exact sets below show that no page between the first and the last is
    // ever asked for.
    FakePageSource pages(1'430);
    ShownView shown(pages, wholePage);
    EXPECT_EQ(pages.requested, std::set<int>{0});
    shown.key(Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End jumps straight to the last page, index 1,429.
    EXPECT_EQ(pages.requested, (std::set<int>{0, 1'429}));
}

TEST(PageView, PagesWithTheKeyboard)
{
    FakePageSource pages(50);
    ShownView shown(pages, wholePage);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page; // from 0
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 1},  {Qt::Key_PageDown, Qt::NoModifier, 2},
        {Qt::Key_PageUp, Qt::NoModifier, 1},    {Qt::Key_End, Qt::ControlModifier, 49},
        {Qt::Key_PageDown, Qt::NoModifier, 49}, {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 0},
    };
    QSignalSpy changes(&shown.view, &PageView::currentPageChanged);
    for (const auto& step : steps) {
        shown.key(step.key, step.modifiers);
        EXPECT_EQ(shown.view.currentPage(), step.page) << QTest::toString(QKeySequence(step.key | step.modifiers));
    }
    // The current page goes 1, 2, 1, 49, 49, 0, 0; the repeats at 49 and 0 emit nothing, which
    // leaves five signals.
    EXPECT_EQ(changes.size(), 5) << "the keys at either end change nothing";
}

TEST(PageView, HomeAndEndGoToTheTopAndBottomOfTheCurrentPage)
{
    FakePageSource pages(5);
    ShownView shown(pages, actualSize); // an A4 page is taller than the window at 100 percent
    shown.key(Qt::Key_PageDown);
    // Scroll value at the top of page 1, reached by Page Down.
    const int top = shown.view.verticalScrollBar()->value();
    shown.key(Qt::Key_End);
    // End stays on page 1 but scrolls to its bottom, which lies below its top because the page is
    // taller than the view.
    EXPECT_GT(shown.view.verticalScrollBar()->value(), top);
    EXPECT_EQ(shown.view.currentPage(), 1);
    shown.key(Qt::Key_Home);
    EXPECT_EQ(shown.view.verticalScrollBar()->value(), top);
    EXPECT_EQ(shown.view.currentPage(), 1);
}

TEST(PageView, ScrollsContinuouslyFromPageToPage)
{
    FakePageSource pages(5);
    ShownView shown(pages, actualSize);
    QScrollBar& bar = *shown.view.verticalScrollBar();
    int lastPage = 0;
    // Arrow steps scroll a small amount, so the loop passes through every page. The current page
    // may stay the same between steps but must never go back.
    while (bar.value() < bar.maximum()) {
        shown.key(Qt::Key_Down);
        EXPECT_GE(shown.view.currentPage(), lastPage);
        lastPage = shown.view.currentPage();
    }
    EXPECT_EQ(lastPage, 4);
    EXPECT_EQ(pages.requested, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(PageView, ControlWheelZoomsInAndOutByTheSteps)
{
    FakePageSource pages(3);
    ShownView shown(pages, actualSize);
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        // A vertical delta of 120 is one wheel notch. The event is sent to the viewport, where a
        // scroll area receives wheel input.
        QWheelEvent event(at, shown.view.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.view.viewport(), &event);
    };
    // Each Ctrl notch moves one zoom step: 100 to 125 to 150, then three notches down give 125,
    // 100 and 75.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(shown.view.percent(), 125);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(shown.view.percent(), 150);
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(shown.view.percent(), 75);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(shown.view.percent(), 75) << "the wheel alone scrolls";
}

TEST(PageView, ZoomingKeepsTheCurrentPage)
{
    FakePageSource pages(20);
    ShownView shown(pages, wholePage);
    shown.view.goToPage(12);
    // Percentage, page-width and whole-page fits in turn must all keep page 12 current, each
    // painted before the check.
    for (const Zoom& zoom :
         {actualSize, Zoom{Zoom::Fit::Percentage, 400}, Zoom{Zoom::Fit::PageWidth, 100}, wholePage}) {
        shown.view.setZoom(zoom);
        shown.paint();
        EXPECT_EQ(shown.view.currentPage(), 12);
    }
}

TEST(PageView, KeepsItsRasterisedTilesWithinTheMemoryBound)
{
    FakePageSource pages(60);
    constexpr std::size_t bound = 6u << 20;
    ShownView shown(pages, actualSize, bound);
    for (int page = 0; page < 60; ++page) {
        shown.key(Qt::Key_PageDown);
        // Checked after every page so that an overshoot is caught at the page that caused it.
        ASSERT_LE(shown.view.tileCache().bytes(), bound) << "page " << page + 1;
    }
    EXPECT_GT(shown.view.tileCache().tileCount(), 0u);
    // The bound is checked again once the largest zoom has repainted.
    shown.view.setZoom({Zoom::Fit::Percentage, 800});
    shown.paint();
    EXPECT_LE(shown.view.tileCache().bytes(), bound) << "at the largest zoom only the tiles in view are drawn";
}

TEST(PageView, ShowsAPageThatCannotBeMadeWithItsMessageOnce)
{
    FakePageSource pages(3);
    // The middle one of the three pages fails to be made.
    pages.failOn(1);
    ShownView shown(pages, wholePage);
    QSignalSpy failures(&shown.view, &PageView::pageFailed);
    shown.key(Qt::Key_PageDown);
    // The failure is reported asynchronously, so the spy waits up to two seconds for it.
    ASSERT_TRUE(failures.wait(2000));
    // The signal carries the page index first, then the message.
    EXPECT_EQ(failures.at(0).at(0).toInt(), 1);
    EXPECT_EQ(failures.at(0).at(1).toString().toStdString(), FakePageSource::scriptError.what());
    // Leaving page 1 and coming back must not report it again.
    shown.key(Qt::Key_PageDown);
    shown.key(Qt::Key_PageUp);
    // Gives any late second report time to arrive before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(shown.view.currentPage(), 1) << "the pages around it still show";
}
