/*
 * Tests the preview widget's toolbar, page status, zoom box, search bar and outline against a fake
 * page source. Report settings decide which parts appear and how the view opens. Each preview is
 * shown, activated, focused and painted before the test acts. Searches that run in the background
 * are awaited through the search's finished signal. Page indices given to the view count from 0,
 * while the status text counts from 1.
 */
#include "report/ui/preview/print_preview_widget.h"
#include "report/ui/preview/search_bar.h"

#include "report_ui/fake_page_source.h"
#include "report_ui/qstring_printer.h"

#include "common/cp874.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// A4 paper set in millimetres, so every preview lays out the same page size.
TppReport a4Report()
{
    TppReport report;
    report.printerSetup().paperWidth = Length::mm(210);
    report.printerSetup().paperHeight = Length::mm(297);
    return report;
}

struct ShownPreview {
    // Painting once makes the page view request its first pages before the test reads the status.
    ShownPreview(const TppReport& report, FakePageSource& pages) : widget(report, pages)
    {
        widget.resize(900, 700);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        widget.setFocus();
        paint();
    }
    void paint() { widget.pageView().viewport()->grab(); }
    template <class W> W& child(const char* name)
    {
        W* found = widget.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QString status() { return child<QLabel>("pageStatus").text(); }
    QString searchStatus() { return child<QLabel>("searchStatus").text(); }
    // The spy is made before running() is read, so a search that ends in between is still caught.
    // A search that has already ended is not waited for, since it would not signal again.
    void waitForSearch()
    {
        TextSearch& search = widget.searchBar()->search();
        QSignalSpy finished(&search, &TextSearch::finished);
        if (search.running()) {
            ASSERT_TRUE(finished.wait(5000));
        }
    }

    PrintPreviewWidget widget;
};

// Types text as a keyboard layout delivers it, one character per key press (QTest's key clicks know only Latin-1).
void typeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&widget, &event);
        }
}

} // namespace

TEST(PrintPreviewWidget, OpensAtTheReportsZoomSetting)
{
    const struct {
        ZoomSetting setting;
        QString shown;
    } cases[] = {
        {ZoomSetting::zsWholePage, QStringLiteral("Whole Page")},
        {ZoomSetting::zsPageWidth, QStringLiteral("Page Width")},
        {ZoomSetting::zs100Percent, QStringLiteral("100%")},
        {ZoomSetting::zsPercentage, QStringLiteral("150%")},
    };
    for (const auto& c : cases) {
        TppReport report = a4Report();
        report.previewFormSettings().zoomSetting = c.setting;
        // 150 appears only under zsPercentage; the other settings show their own fixed text
        // whatever the stored percentage.
        report.previewFormSettings().zoomPercentage = 150;
        FakePageSource pages(3);
        ShownPreview preview(report, pages);
        EXPECT_EQ(preview.child<QComboBox>("zoomBox").currentText(), c.shown) << enumName(c.setting);
    }
}

TEST(PrintPreviewWidget, ShowsPageNOfMAndGoesToThePageTyped)
{
    FakePageSource pages(1'430);
    ShownPreview preview(a4Report(), pages);
    // The page count is shown with a thousands separator.
    EXPECT_EQ(preview.status(), QStringLiteral("Page 1 of 1,430"));
    QTest::keyClick(&preview.widget.pageView(), Qt::Key_PageDown);
    EXPECT_EQ(preview.status(), QStringLiteral("Page 2 of 1,430"));
    auto& pageBox = preview.child<QLineEdit>("pageBox");
    EXPECT_EQ(pageBox.text(), QStringLiteral("2"));

    // Typing 1000 and pressing Return goes to page index 999.
    pageBox.setFocus();
    pageBox.selectAll();
    QTest::keyClicks(&pageBox, QStringLiteral("1000"));
    QTest::keyClick(&pageBox, Qt::Key_Return);
    EXPECT_EQ(preview.status(), QStringLiteral("Page 1,000 of 1,430"));
    // Page Down pressed in the page box still pages the view.
    QTest::keyClick(&pageBox, Qt::Key_PageDown);
    EXPECT_EQ(preview.status(), QStringLiteral("Page 1,001 of 1,430")) << "the paging keys work from the page box";
    QTest::keyClick(&preview.widget.pageView(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview.status(), QStringLiteral("Page 1,430 of 1,430"));
}

TEST(PrintPreviewWidget, ZoomsFromTheZoomBoxAndTheKeys)
{
    FakePageSource pages(3);
    ShownPreview preview(a4Report(), pages);
    PageView& view = preview.widget.pageView();
    auto& zoomBox = preview.child<QComboBox>("zoomBox");
    zoomBox.setFocus();
    zoomBox.lineEdit()->selectAll();
    // A typed number becomes a percentage zoom, and the box shows it with a percent sign.
    QTest::keyClicks(&zoomBox, QStringLiteral("137"));
    QTest::keyClick(&zoomBox, Qt::Key_Return);
    EXPECT_EQ(view.percent(), 137);
    EXPECT_EQ(zoomBox.currentText(), QStringLiteral("137%"));

    // Ctrl+= steps up from 137 to the next step, 150; two Ctrl+- presses then give 125 and 100.
    QTest::keyClick(&view, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view.percent(), 150);
    QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view.percent(), 100);
    EXPECT_EQ(zoomBox.currentText(), QStringLiteral("100%"));

    zoomBox.setCurrentIndex(zoomBox.findText(QStringLiteral("Page Width")));
    // setCurrentIndex alone does not emit activated, the user-choice signal the widget acts on, so
    // the test emits it.
    emit zoomBox.activated(zoomBox.currentIndex());
    EXPECT_EQ(view.zoom().fit, Zoom::Fit::PageWidth);
}

TEST(PrintPreviewWidget, SearchesWithEnterAndF3AndCountsTheMatches)
{
    TppReport report = a4Report();
    FakePageSource pages(10);
    // Three matches that differ only in case: two on page index 2 and one on page index 7.
    pages.addText(2, "Somsak Jaidee");
    pages.addText(2, "SOMSAK");
    pages.addText(7, "somsak");
    ShownPreview preview(report, pages);
    auto& box = preview.child<QLineEdit>("searchBox");
    EXPECT_EQ(box.placeholderText(), QStringLiteral("<FindText>")) << "the layout's default search text";

    // Ctrl+F on the widget moves the focus into the search box.
    QTest::keyClick(&preview.widget, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, QStringLiteral("somsak"));
    // Return with new text starts a search, which may run in the background.
    QTest::keyClick(&box, Qt::Key_Return);
    preview.waitForSearch();
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("Match 1 of 3"));
    EXPECT_EQ(preview.widget.pageView().currentPage(), 2) << "the page of the match is shown";

    // After a search has finished, F3 and Return step to the next match without searching again.
    QTest::keyClick(&box, Qt::Key_F3);
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("Match 2 of 3"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("Match 3 of 3"));
    EXPECT_EQ(preview.widget.pageView().currentPage(), 7);
    // Shift+F3 steps back, and it works from the page view too.
    QTest::keyClick(&preview.widget.pageView(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("Match 2 of 3"));
    EXPECT_EQ(preview.widget.pageView().currentPage(), 2);

    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("nobody"));
    EXPECT_EQ(preview.searchStatus(), QString()) << "the old count goes as the text changes";
    QTest::keyClick(&box, Qt::Key_Return);
    preview.waitForSearch();
    // The new text is searched only on Return, and it finds nothing.
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("No matches"));
}

TEST(PrintPreviewWidget, FindsThaiAsTyped)
{
    FakePageSource pages(3);
    // The page holds the text in the single-byte CP874 encoding while the box receives Unicode, so
    // a match shows that the search converts between the two.
    pages.addText(1, utf8ToCp874("นางสาววิภาวดี ศรีสุข"));
    ShownPreview preview(a4Report(), pages);
    auto& box = preview.child<QLineEdit>("searchBox");
    box.setFocus();
    typeText(box, QStringLiteral("วิภาวดี"));
    QTest::keyClick(&box, Qt::Key_Return);
    preview.waitForSearch();
    EXPECT_EQ(preview.searchStatus(), QStringLiteral("Match 1 of 1"));
    EXPECT_EQ(preview.widget.pageView().currentPage(), 1);

    box.selectAll();
    // Characters that CP874 cannot encode.
    typeText(box, QStringLiteral("日本"));
    QTest::keyClick(&box, Qt::Key_Return);
    // No waitForSearch here: the status is expected as soon as Return is handled, with further
    // text after the colon.
    EXPECT_TRUE(preview.searchStatus().startsWith(QStringLiteral("No matches: ")))
        << preview.searchStatus().toStdString();
}

TEST(PrintPreviewWidget, OffersSearchOnlyWhenTheLayoutEnablesIt)
{
    TppReport report = a4Report();
    report.textSearchSettings().enabled = false;
    FakePageSource pages(3);
    ShownPreview preview(report, pages);
    // With search disabled no search bar is built at all, so searchBar() returns null.
    EXPECT_EQ(preview.widget.searchBar(), nullptr);
    EXPECT_EQ(preview.widget.findChild<QLineEdit*>(QStringLiteral("searchBox")), nullptr);
}

TEST(PrintPreviewWidget, ShowsTheOutlineWhenEnabledAndVisible)
{
    const struct {
        bool enabled, visible, shown;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        TppReport report = a4Report();
        report.outlineSettings().enabled = c.enabled;
        report.outlineSettings().visible = c.visible;
        FakePageSource pages(12);
        ShownPreview preview(report, pages);
        auto* outline = preview.widget.findChild<QTreeView*>(QStringLiteral("outline"));
        EXPECT_EQ(outline != nullptr, c.shown) << c.enabled << c.visible;
    }
}

TEST(PrintPreviewWidget, TheOutlineLeadsToItsPagesAndFollowsThem)
{
    TppReport report = a4Report();
    report.outlineSettings().enabled = true;
    report.outlineSettings().visible = true;
    report.printerSetup().documentName = "Slides";
    FakePageSource pages(12);
    ShownPreview preview(report, pages);
    auto& outline = preview.child<QTreeView>("outline");
    const QModelIndex root = outline.model()->index(0, 0);
    // The root item is named after the layout's document name.
    EXPECT_EQ(root.data().toString(), QStringLiteral("Slides"));
    ASSERT_EQ(outline.model()->rowCount(root), 12);
    // There is one child per page, labelled from 1, so row 4 reads Page 5.
    EXPECT_EQ(outline.model()->index(4, 0, root).data().toString(), QStringLiteral("Page 5"));

    outline.setFocus();
    // Selecting an outline row moves the view to that page.
    outline.setCurrentIndex(outline.model()->index(4, 0, root));
    EXPECT_EQ(preview.widget.pageView().currentPage(), 4);
    QTest::keyClick(&outline, Qt::Key_Down);
    EXPECT_EQ(preview.widget.pageView().currentPage(), 5);
    // Going to a page from the view moves the outline selection to match it.
    preview.widget.pageView().goToPage(9);
    EXPECT_EQ(outline.currentIndex(), outline.model()->index(9, 0, root));
}

TEST(PrintPreviewWidget, ReportsTheFirstPageThatCannotBeMadeOnce)
{
    FakePageSource pages(4);
    pages.failOn(1);
    // Pages 1 and 2 both fail.
    pages.failOn(2);
    ShownPreview preview(a4Report(), pages);
    QSignalSpy errors(&preview.widget, &PrintPreviewWidget::errorOccurred);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&preview.widget.pageView(), Qt::Key_PageDown);
        preview.paint();
        // Lets failures reported in the background arrive before the next key.
        QTest::qWait(10);
    }
    // Only the first failure is reported, though two pages failed.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString().toStdString(), FakePageSource::scriptError.what());
    // Three Page Down presses reach the last page despite the failures.
    EXPECT_EQ(preview.status(), QStringLiteral("Page 4 of 4"));
}
