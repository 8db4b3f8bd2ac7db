/*
 * Tests the print dialog built from a setup, a printer list and a fake services object. Its
 * widgets are driven by object name as a user would drive them, and the outcome is read through
 * request(). The cases cover which destinations are offered, which printer is chosen first, and
 * how copies, collation, page ranges and file names become the request. They also cover what
 * Browse and Properties hand to and take back from the services, and when Print is disabled. Every
 * dialog is shown and activated first so that focus and keys behave as on screen.
 */
#include "report/ui/print/print_dialog.h"

#include "report_ui/fake_preview_services.h"
#include "report_ui/qstring_printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// Three system printers, with Office as the system default.
const PrinterList printers{{QStringLiteral("Office"), QStringLiteral("Labels"), QStringLiteral("Lab-2")},
                           QStringLiteral("Office")};

// A setup with twelve pages, page 5 current and a layout document name from which default file
// names are built.
PrintDialogSetup setupFor(bool allowPrintToFile, std::string printer = "Default")
{
    PrintDialogSetup setup;
    setup.options.printerName = std::move(printer);
    setup.options.documentName = "Barcode labels";
    setup.allowPrintToFile = allowPrintToFile;
    setup.pageCount = 12;
    setup.currentPage = 5;
    return setup;
}

struct ShownDialog {
    // services is declared before dialog, so it is already constructed when the dialog takes it.
    explicit ShownDialog(const PrintDialogSetup& setup) : dialog(nullptr, setup, printers, services)
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Finds a widget by object name; the EXPECT names any widget that is absent.
    template <class W> W& child(const char* name)
    {
        W* found = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QStringList destinations()
    {
        QStringList items;
        auto& box = child<QComboBox>("destination");
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
    void choose(const QString& destination)
    {
        auto& box = child<QComboBox>("destination");
        // findText matches the whole item text, so the default printer would have to be given with
        // its suffix.
        const int index = box.findText(destination);
        ASSERT_GE(index, 0) << destination.toStdString();
        box.setCurrentIndex(index);
    }
    // Replaces the spin box value by typing, so the dialog sees the change through the same path
    // as keyboard input.
    void setValue(const char* name, int value)
    {
        auto& spin = child<QSpinBox>(name);
        spin.setFocus();
        spin.selectAll();
        QTest::keyClicks(&spin, QString::number(value));
    }
    // Matches the exact button text, mnemonic ampersand included, and returns null when none
    // matches.
    QPushButton* button(const QString& text)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    FakePreviewServices services;
    PrintDialog dialog;
};

} // namespace

TEST(PrintDialog, ListsThePrintersAndTheFileDevicesOnlyWhenPrintingToFileIsAllowed)
{
    ShownDialog printersOnly(setupFor(false));
    // Only the system default carries the " (default)" mark, and file destinations are absent
    // without allowPrintToFile.
    EXPECT_EQ(printersOnly.destinations(),
              (QStringList{QStringLiteral("Office (default)"), QStringLiteral("Labels"), QStringLiteral("Lab-2")}));

    // With printing to file allowed, the eight file destinations follow the printers in a fixed
    // order.
    ShownDialog withFiles(setupFor(true));
    EXPECT_EQ(withFiles.destinations(),
              (QStringList{QStringLiteral("Office (default)"), QStringLiteral("Labels"), QStringLiteral("Lab-2"),
                           QStringLiteral("PDF File"), QStringLiteral("Graphic File (BMP)"),
                           QStringLiteral("Graphic File (PNG)"), QStringLiteral("Graphic File (JPEG)"),
                           QStringLiteral("Graphic File (TIFF)"), QStringLiteral("Text File"),
                           QStringLiteral("Report Text File"), QStringLiteral("Archive File")}));
}

TEST(PrintDialog, StartsAtTheLayoutsPrinterOrTheDefaultOne)
{
    const struct {
        std::string layoutPrinter;
        std::string chosen;
    } cases[] = {{"Default", "Office"}, {"labels", "Labels"}};
    for (const auto& c : cases) {
        ShownDialog shown(setupFor(false, c.layoutPrinter));
        const PrintRequest request = shown.dialog.request();
        // A printer destination gives the device name "Printer".
        EXPECT_EQ(request.deviceName, "Printer");
        EXPECT_EQ(request.options.printerName, c.chosen) << c.layoutPrinter;
        EXPECT_EQ(shown.dialog.findChild<QLabel*>(QStringLiteral("printerNotFoundNote")), nullptr);
    }
}

TEST(PrintDialog, APrinterTheSystemLacksIsNamedAndNotReplaced)
{
    ShownDialog shown(setupFor(false, "Gone"));
    auto& note = shown.child<QLabel>("printerNotFoundNote");
    EXPECT_EQ(note.text(), QStringLiteral("Printer not found: Gone. Choose where to print."));
    // The destination stays unselected instead of falling back to the default printer, and Print
    // stays off until one is chosen.
    EXPECT_EQ(shown.child<QComboBox>("destination").currentIndex(), -1) << "no other printer chosen for it";
    EXPECT_FALSE(shown.button(QStringLiteral("Print"))->isEnabled());
    shown.choose(QStringLiteral("Labels"));
    EXPECT_TRUE(shown.button(QStringLiteral("Print"))->isEnabled());
    EXPECT_EQ(shown.dialog.request().options.printerName, "Labels");
}

TEST(PrintDialog, MapsThePrinterChoicesToThePrintJob)
{
    ShownDialog shown(setupFor(true));
    shown.choose(QStringLiteral("Lab-2"));
    // Three copies, the case in which collation can be set.
    shown.setValue("copies", 3);
    auto& collate = shown.child<QCheckBox>("collate");
    EXPECT_TRUE(collate.isEnabled()) << "collation matters with more than one copy";
    collate.setChecked(false);
    // The range button enables the from and to boxes filled in next.
    QTest::mouseClick(&shown.child<QRadioButton>("pageRange"), Qt::LeftButton);
    shown.setValue("fromPage", 3);
    shown.setValue("toPage", 7);

    const PrintRequest request = shown.dialog.request();
    EXPECT_EQ(request.deviceName, "Printer");
    EXPECT_EQ(request.options.printerName, "Lab-2");
    EXPECT_EQ(request.options.copies, 3);
    EXPECT_FALSE(request.options.collate);
    EXPECT_EQ(request.options.documentName, "Barcode labels") << "the layout's settings stay";
    EXPECT_EQ(request.range.from, 3);
    EXPECT_EQ(request.range.to, 7);
    // A printer destination leaves the file name box disabled.
    EXPECT_FALSE(shown.child<QLineEdit>("fileName").isEnabled());
}

TEST(PrintDialog, MapsThePageRanges)
{
    const struct {
        const char* button;
        PageRange range;
    } cases[] = {{"allPages", {0, 0}}, {"currentPage", {5, 5}}, {"pageRange", {1, 12}}};
    for (const auto& c : cases) {
        ShownDialog shown(setupFor(false));
        // Picking pageRange first makes each case's button a real change of selection, except in
        // the pageRange case itself.
        QTest::mouseClick(&shown.child<QRadioButton>("pageRange"), Qt::LeftButton);
        auto& button = shown.child<QRadioButton>(c.button);
        button.setFocus();
        // Space on a focused radio button checks it as a key press would.
        QTest::keyClick(&button, Qt::Key_Space);
        const PrintRequest request = shown.dialog.request();
        EXPECT_EQ(request.range.from, c.range.from) << c.button;
        EXPECT_EQ(request.range.to, c.range.to) << c.button;
    }
}

TEST(PrintDialog, NamesTheFileWithTheChosenDevicesExtension)
{
    ShownDialog shown(setupFor(true));
    auto& fileName = shown.child<QLineEdit>("fileName");
    shown.choose(QStringLiteral("PDF File"));
    // The default file is the document name in the home directory with the device's extension.
    EXPECT_EQ(fileName.text(), QDir::home().filePath(QStringLiteral("Barcode labels.pdf")));
    // Copies are not offered for a file device.
    EXPECT_FALSE(shown.child<QSpinBox>("copies").isEnabled());
    shown.choose(QStringLiteral("Graphic File (PNG)"));
    // Changing the device swaps the extension of the proposed name.
    EXPECT_EQ(fileName.text(), QDir::home().filePath(QStringLiteral("Barcode labels.png")));

    const struct {
        QString destination;
        QString typed;
        std::string device;
        std::string file;
    } cases[] = {
        {QStringLiteral("PDF File"), QStringLiteral("/tmp/out"), "PDFFile", "/tmp/out.pdf"},
        {QStringLiteral("Graphic File (JPEG)"), QStringLiteral("/tmp/page"), "GraphicFile", "/tmp/page.jpg"},
        {QStringLiteral("Graphic File (TIFF)"), QStringLiteral("/tmp/page.tif"), "GraphicFile", "/tmp/page.tif"},
        {QStringLiteral("Text File"), QStringLiteral("/tmp/list"), "TextFile", "/tmp/list.txt"},
        {QStringLiteral("Report Text File"), QStringLiteral("/tmp/list.prn"), "ReportTextFile", "/tmp/list.prn"},
        {QStringLiteral("Archive File"), QStringLiteral("/tmp/labels"), "ArchiveFile", "/tmp/labels.raf"},
    };
    // A typed name without an extension gets the device's one (.pdf, .jpg, .txt, .raf). A name
    // that already has one, such as .tif or .prn, is kept as typed.
    for (const auto& c : cases) {
        shown.choose(c.destination);
        fileName.setText(c.typed);
        const PrintRequest request = shown.dialog.request();
        EXPECT_EQ(request.deviceName, c.device) << c.destination.toStdString();
        EXPECT_EQ(request.options.fileName, c.file) << c.destination.toStdString();
        // File devices always ask for a single copy.
        EXPECT_EQ(request.options.copies, 1);
    }

    QPushButton* print = shown.button(QStringLiteral("Print"));
    ASSERT_NE(print, nullptr);
    fileName.clear();
    EXPECT_FALSE(print->isEnabled()) << "a file device needs a file name";
    // Switching back to a printer turns Print on again even though the file name is empty.
    shown.choose(QStringLiteral("Labels"));
    EXPECT_TRUE(print->isEnabled());
}

TEST(PrintDialog, BrowseChoosesTheFileThroughTheSaveDialog)
{
    ShownDialog shown(setupFor(true));
    shown.choose(QStringLiteral("PDF File"));
    // The fake save dialog returns this path and records the filter list it was given.
    shown.services.chosenFile = QStringLiteral("/tmp/chosen.pdf");
    QTest::mouseClick(shown.button(QStringLiteral("&Browse...")), Qt::LeftButton);
    EXPECT_EQ(shown.services.fileFilters, QStringList{QStringLiteral("PDF File (*.pdf)")});
    EXPECT_EQ(shown.child<QLineEdit>("fileName").text(), QStringLiteral("/tmp/chosen.pdf"));

    // With no path set, the fake save dialog behaves as cancelled.
    shown.services.chosenFile.reset();
    QTest::mouseClick(shown.button(QStringLiteral("&Browse...")), Qt::LeftButton);
    EXPECT_EQ(shown.child<QLineEdit>("fileName").text(), QStringLiteral("/tmp/chosen.pdf")) << "cancelled: kept";
}

TEST(PrintDialog, TakesBackWhatQtsPrinterDialogChanged)
{
    ShownDialog shown(setupFor(false));
    PrinterSettings handed;
    // Replaces the printer dialog call: it records the settings it is handed and edits them as a
    // user would.
    shown.services.printerDialog = [&](PrinterSettings& settings) {
        handed = settings;
        settings.printerName = QStringLiteral("Labels");
        settings.copies = 4;
        settings.collate = false;
        settings.range = {2, 6};
    };
    QTest::mouseClick(shown.button(QStringLiteral("P&roperties...")), Qt::LeftButton);
    // The settings handed over start from the current printer and the page count of the setup.
    EXPECT_EQ(handed.printerName, QStringLiteral("Office"));
    EXPECT_EQ(handed.pageCount, 12);
    // Every edit made in the printer dialog comes back into the request.
    const PrintRequest request = shown.dialog.request();
    EXPECT_EQ(request.options.printerName, "Labels");
    EXPECT_EQ(request.options.copies, 4);
    EXPECT_FALSE(request.options.collate);
    EXPECT_EQ(request.range.from, 2);
    EXPECT_EQ(request.range.to, 6);
}

TEST(PrintDialog, CannotPrintAReportWithoutPagesOrAPrinter)
{
    PrintDialogSetup noPages = setupFor(false);
    noPages.pageCount = 0;
    // A page count of 0 alone disables Print, even though printers are listed.
    ShownDialog empty(noPages);
    EXPECT_FALSE(empty.button(QStringLiteral("Print"))->isEnabled());

    // Built with no printers and never shown; it borrows the services of the dialog above, which
    // outlives it.
    PrintDialog noPrinters(nullptr, setupFor(false), PrinterList{}, empty.services);
    QPushButton* print = nullptr;
    // Searched directly because this dialog has no ShownDialog wrapper.
    for (QPushButton* button : noPrinters.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Print"))
            print = button;
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());
    auto* note = noPrinters.findChild<QLabel*>(QStringLiteral("noPrinterNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("No printer is set up on this computer."));
}

TEST(PrintDialog, EnterPrintsAndEscapeCancels)
{
    // Return must accept the dialog and Escape must reject it.
    for (const auto& [key, result] :
         {std::pair(Qt::Key_Return, QDialog::Accepted), std::pair(Qt::Key_Escape, QDialog::Rejected)}) {
        ShownDialog shown(setupFor(true));
        QSignalSpy finished(&shown.dialog, &QDialog::finished);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The destination box has the focus when the dialog opens, so the keys reach a widget that
        // is not a button.
        EXPECT_EQ(focused->objectName(), QStringLiteral("destination"));
        QTest::keyClick(focused, key);
        // finished fires once per close, with the dialog result as its argument.
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), result);
    }
}
