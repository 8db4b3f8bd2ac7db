/*
 * Tests opening the print preview and printing from it, using a fake page source and fake services
 * that record print dialogs, progress and errors. showPrintPreview runs modally and blocks, so
 * checks made while it is open run from a zero-delay timer queued before it opens. The printing
 * tests instead show a PrintPreviewDialog as a plain window and press Ctrl+P. The print cases
 * check what the print dialog is given, the progress reported and the messages shown. They also
 * check that a cancelled or failed job leaves no output file and leaves an earlier one unchanged.
 */
#include "report/ui/preview/print_preview_dialog.h"
#include "report/ui/preview/print_preview_widget.h"
#include "report/ui/print_preview.h"

#include "common/temp_dir.h"
#include "report_ui/fake_page_source.h"
#include "report_ui/fake_preview_services.h"
#include "report_ui/qstring_printer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// The main window stand-in: an edit that has the focus when the preview opens.
struct ParentWindow {
    ParentWindow()
    {
        // The edit gets the focus only after the window is active, so the later focus check shows
        // that the preview handed it back.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    QWidget window;
    QLineEdit* edit = new QLineEdit;
};

// Runs `whileOpen` on the preview once it is shown, then shows it modally as the print command does.
void showPreview(ParentWindow& parent, const TppReport& report, PageSource& pages, PreviewServices& services,
                 const std::function<void(PrintPreviewDialog&)>& whileOpen)
{
    // Queued before the modal call, it runs once the preview's own event loop is going, when the
    // preview is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        // Every whileOpen closes the preview, which lets the modal call below return.
        whileOpen(*preview);
    });
    // Blocks until the preview closes.
    showPrintPreview(&parent.window, report, pages, {}, services);
}

QToolButton* closeButton(PrintPreviewDialog& preview)
{
    // Finds the toolbar action labelled Close and returns the button that shows it, or null when
    // there is none.
    for (QAction* action : preview.preview().toolBar().actions())
        if (action->text() == QStringLiteral("Close"))
            return qobject_cast<QToolButton*>(preview.preview().toolBar().widgetForAction(action));
    return nullptr;
}

// A preview shown as a plain window, so that a test can go on while it is open.
struct OpenPreview {
    // report is a member declared before dialog, so the copy exists when the dialog is built from
    // it, and services is likewise ready before the dialog takes it.
    OpenPreview(const TppReport& shown, PageSource& pages, std::vector<std::string> inputFiles = {})
        : report(shown), dialog(nullptr, report, pages, services, 8u << 20, std::move(inputFiles))
    {
        dialog.resize(900, 700);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.preview().setFocus();
    }
    // Ctrl+P goes to the page view, which holds the focus.
    void print() { QTest::keyClick(&dialog.preview().pageView(), Qt::Key_P, Qt::ControlModifier); }

    TppReport report;
    FakePreviewServices services;
    PrintPreviewDialog dialog;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(ShowPrintPreview, OpensMaximisedAndOnlyThePageShownIsMade)
{
    ParentWindow parent;
    FakePageSource pages(3);
    FakePreviewServices services;
    bool maximised = false;
    showPreview(parent, TppReport(), pages, services, [&](PrintPreviewDialog& preview) {
        maximised = preview.isMaximized();
        // Painting once lets the view request the pages it shows.
        preview.preview().pageView().viewport()->grab();
        preview.reject();
    });
    EXPECT_TRUE(maximised);
    // Only page 0 was made, though the report has three.
    EXPECT_EQ(pages.requested, std::set<int>{0});
}

TEST(ShowPrintPreview, EscapeAndCloseCloseItAndTheParentHasTheFocusAgain)
{
    const std::function<void(PrintPreviewDialog&)> closers[] = {
        [](PrintPreviewDialog& preview) { QTest::keyClick(&preview.preview().pageView(), Qt::Key_Escape); },
        [](PrintPreviewDialog& preview) {
            QToolButton* close = closeButton(preview);
            ASSERT_NE(close, nullptr);
            QTest::mouseClick(close, Qt::LeftButton);
        },
    };
    for (const auto& close : closers) {
        ParentWindow parent;
        FakePageSource pages(3);
        FakePreviewServices services;
        bool previewHadFocus = false;
        showPreview(parent, TppReport(), pages, services, [&](PrintPreviewDialog& preview) {
            // Checked before closing: the preview must hold the focus while it is open.
            previewHadFocus = preview.isAncestorOf(QApplication::focusWidget());
            close(preview);
        });
        EXPECT_TRUE(previewHadFocus);
        // Focus returns to the parent edit after the modal loop ends, so it is polled for up to
        // two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parent.edit->hasFocus(); }, 2000));
    }
}

TEST(PrintFromPreview, CtrlPOpensThePrintDialogForTheReport)
{
    TppReport report;
    report.setAllowPrintToFile(true);
    report.printerSetup().printerName = "Labels";
    report.printerSetup().copies = 2;
    FakePageSource pages(5);
    OpenPreview preview(report, pages);
    // goToPage counts from 0, so index 3 reaches the print dialog as page 4.
    preview.dialog.preview().pageView().goToPage(3);
    preview.print();
    ASSERT_EQ(preview.services.printDialogs.size(), 1u);
    const PrintDialogSetup& setup = preview.services.printDialogs[0];
    EXPECT_TRUE(setup.allowPrintToFile);
    EXPECT_EQ(setup.pageCount, 5);
    EXPECT_EQ(setup.currentPage, 4);
    EXPECT_EQ(setup.options.printerName, "Labels");
    EXPECT_EQ(setup.options.copies, 2);
    // No printRequest is set, so the fake print dialog returns none and nothing is printed.
    EXPECT_TRUE(preview.services.progress.empty()) << "the dialog was cancelled: nothing printed";
}

TEST(PrintFromPreview, PrintsToAFileWithProgress)
{
    TempDir directory;
    const std::string file = directory.file("labels.pdf");
    FakePageSource pages(5);
    OpenPreview preview(TppReport(), pages);
    // The fake print dialog answers with this PDF request; the range 2 to 4 covers three pages.
    preview.services.printRequest = pdfRequest(file);
    preview.services.printRequest->range = {2, 4};
    preview.print();
    EXPECT_TRUE(preview.services.errors.isEmpty()) << preview.services.errors.join('\n').toStdString();
    EXPECT_TRUE(std::filesystem::exists(file));
    // One progress step per page, each given as (done, total).
    EXPECT_EQ(preview.services.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Zero once the job ends: every progress display opened was closed.
    EXPECT_EQ(preview.services.progressDisplaysOpen, 0);
}

TEST(PrintFromPreview, ACancelledFileJobLeavesNoFileAndTheEarlierFileUnharmed)
{
    TempDir directory;
    const std::string fresh = directory.file("fresh.pdf");
    const std::string earlier = directory.write("earlier.pdf", "the earlier file");
    for (const std::string& file : {fresh, earlier}) {
        FakePageSource pages(5);
        OpenPreview preview(TppReport(), pages);
        preview.services.printRequest = pdfRequest(file);
        // The fake progress display reports a cancel after two pages, so two steps are recorded.
        preview.services.cancelAfter = 2;
        preview.print();
        EXPECT_EQ(preview.services.progress.size(), 2u);
        // Cancelling does not count as an error.
        EXPECT_TRUE(preview.services.errors.isEmpty());
    }
    // The new file is never left behind, and the existing one keeps its bytes.
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(readFile(earlier), "the earlier file");
    // directory.file("") names the directory itself; earlier.pdf must be its only entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.file("")), {}), 1)
        << "no temporary file left beside it";
}

TEST(PrintFromPreview, AFileChosenInTheDialogNeverReplacesTheLayoutFile)
{
    TempDir directory;
    const std::string layout = directory.write("Form.rtm", "the layout");
    const std::string throughLink = directory.file("link.rtm");
    // The output path is a symbolic link that resolves to the layout file listed as an input.
    std::filesystem::create_symlink(layout, throughLink);
    FakePageSource pages(2);
    OpenPreview preview(TppReport(), pages, {layout});
    preview.services.printRequest = pdfRequest(throughLink);
    preview.print();
    EXPECT_EQ(preview.services.errors,
              QStringList{QString::fromStdString("Cannot write to " + throughLink + ": it is the input file " + layout +
                                                 "; nothing was written")});
    EXPECT_EQ(readFile(layout), "the layout");
    EXPECT_TRUE(preview.services.progress.empty());
}

TEST(PrintFromPreview, APageThatCannotBeMadeStopsTheJobWithItsMessageAndNoFile)
{
    TempDir directory;
    const std::string file = directory.file("labels.pdf");
    FakePageSource pages(5);
    // Page index 3 fails, inside the five-page job.
    pages.failOn(3);
    OpenPreview preview(TppReport(), pages);
    preview.services.printRequest = pdfRequest(file);
    preview.print();
    EXPECT_EQ(preview.services.errors, QStringList{QString::fromUtf8(FakePageSource::scriptError.what())});
    EXPECT_EQ(preview.services.progressDisplaysOpen, 0) << "the progress has gone before the message";
    // No output file remains after the failure.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(preview.dialog.isVisible()) << "the preview stays open";
}

TEST(PrintFromPreview, APrinterThatIsGoneGivesAClearMessage)
{
    FakePageSource pages(2);
    OpenPreview preview(TppReport(), pages);
    PrintRequest request;
    request.deviceName = "Printer";
    // A printer name that the system does not have.
    request.options.printerName = "KestrovaNoSuchPrinter";
    preview.services.printRequest = request;
    preview.print();
    ASSERT_EQ(preview.services.errors.size(), 1);
    const QString& message = preview.services.errors[0];
    // Without a print server the lookup itself fails; with one, the queue is not there.
    EXPECT_TRUE(message == QStringLiteral("Printer not found: KestrovaNoSuchPrinter") ||
                message.startsWith(QStringLiteral("Cannot reach the print server: ")))
        << message.toStdString();
}
