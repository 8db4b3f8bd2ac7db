/*
 * Tests the paper-size table and two setup dialogs, Page Setup and Print to File. Each dialog
 * reads a report's settings into its widgets and gives back a settings value. settingsCommand
 * turns that value into one undoable command, or null when nothing differs from the report.
 * FakePrinters reports two printers, of which only Labels has bins, so the printer and bin lists
 * are fixed. Combo choices go through choose(), and radio and check boxes are clicked with the
 * mouse.
 */
#include "layout_fixture.h"
#include "report/ui/setup/page_setup_dialog.h"
#include "report/ui/setup/paper_sizes.h"
#include "report/ui/setup/print_to_file_dialog.h"
#include "report/ui/setup/printer_catalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

class FakePrinters final : public PrinterCatalog {
public:
    QStringList printerNames() const override { return {QStringLiteral("KestrovaPDF"), QStringLiteral("Labels")}; }
    QStringList binNames(const QString& printer) const override
    {
        if (printer == QStringLiteral("Labels"))
            return {QStringLiteral("tray-1"), QStringLiteral("manual")};
        // Any other printer, KestrovaPDF included, has no bins.
        return {};
    }
};

void choose(QComboBox* box, const QString& text)
{
    // findText matches exactly. A missing text fails the ASSERT, which returns from choose only.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex emits currentIndexChanged but not activated, so activated is emitted here by
    // hand.
    emit box->activated(index); // as a choice of the operator's
}

std::unique_ptr<EditCommand> pageSetupCommand(const PageSetupDialog& dialog, const TppReport& report)
{
    // Both tests build the command from the dialog's settings, with null meaning nothing changed.
    return settingsCommand("Page Setup", report, dialog.settings());
}

} // namespace

TEST(PaperSizes, NamesThePlatformsSizesWithTheirPrinterCodes)
{
    // The name matches in any case, so "a4" finds A4, whose printer code is 9.
    const PaperSize* a4 = findPaper(QStringLiteral("a4"), 0);
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->key, QStringLiteral("A4"));
    EXPECT_EQ(a4->windowsId, 9);
    EXPECT_EQ(a4->width, Length::mm(210));
    EXPECT_EQ(a4->height, Length::mm(297));
    // The name is unknown, so the lookup falls back to code 1, which is Letter.
    const PaperSize* letter = findPaper(QStringLiteral("an old name"), 1);
    ASSERT_NE(letter, nullptr) << "found by its code";
    EXPECT_EQ(letter->key, QStringLiteral("Letter"));
    // Custom paper has no entry in the table, by its name or by its code.
    EXPECT_EQ(findPaper(QString::fromLatin1(customPaperName), customPaperCode), nullptr);
    EXPECT_GT(platformPaperSizes().size(), 30u);
}

TEST(PageSetupDialog, ShowsTheReportsSettingsAndMakesNoCommandWhenNothingChanged)
{
    LayoutFixture fixture;
    const FakePrinters printers;
    const PageSetupDialog dialog(fixture.report, printers);
    EXPECT_EQ(dialog.paper()->currentText(), findPaper(QStringLiteral("Letter"), 1)->name);
    // The spin box shows three decimals, so the micrometre the report stores is not rounded away.
    EXPECT_DOUBLE_EQ(dialog.paperHeight()->value(), 279.401) << "to the micrometre";
    EXPECT_FALSE(dialog.paperWidth()->isEnabled()) << "a named paper has its own size";
    EXPECT_TRUE(dialog.portrait()->isChecked());
    EXPECT_DOUBLE_EQ(dialog.margin(0)->value(), 6.35);
    EXPECT_DOUBLE_EQ(dialog.columnWidth()->value(), 203.2);
    EXPECT_EQ(dialog.printer()->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(dialog.bin()->currentText(), QStringLiteral("Default"));
    // Nothing was changed, so no command is made.
    EXPECT_EQ(pageSetupCommand(dialog, fixture.report), nullptr);
}

TEST(PageSetupDialog, AppliesEveryChangeAsOneUndoableStep)
{
    LayoutFixture fixture;
    const FakePrinters printers;
    // A copy of the report before any change, to compare against after the undo.
    const TppReport before = fixture.report;
    PageSetupDialog dialog(fixture.report, printers);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    choose(dialog.paper(), findPaper(QStringLiteral("A4"), 9)->name);
    // Clicked at x = 6, half-way down, which lands on the radio button's indicator.
    QTest::mouseClick(dialog.landscape(), Qt::LeftButton, {}, QPoint(6, dialog.landscape()->height() / 2));
    dialog.margin(2)->setValue(12.5);
    dialog.columns()->setValue(7);
    dialog.columnWidth()->setValue(25);
    dialog.columnSpacing()->setValue(3.175);
    choose(dialog.printer(), QStringLiteral("Labels"));
    choose(dialog.bin(), QStringLiteral("manual"));

    // Every change made above goes into this one command.
    fixture.undo.push(pageSetupCommand(dialog, fixture.report));
    EXPECT_EQ(fixture.undo.undoText(), "Page Setup");
    const PrinterSetup& setup = fixture.report.printerSetup();
    EXPECT_EQ(setup.paperName, "A4");
    EXPECT_EQ(setup.paperSize, 9);
    // In landscape the stored width and height swap A4's 210 by 297.
    EXPECT_EQ(setup.paperWidth, Length::mm(297)) << "landscape: the page as it prints";
    EXPECT_EQ(setup.paperHeight, Length::mm(210));
    EXPECT_EQ(setup.orientation, PageOrientation::poLandscape);
    // Margin 2 is the left one: 12.5 mm is 12500 micrometres.
    EXPECT_EQ(setup.marginLeft, Length::micrometres(12500));
    EXPECT_EQ(setup.marginTop, Length::micrometres(6350)) << "unchanged";
    EXPECT_EQ(fixture.report.columns(), 7);
    EXPECT_EQ(fixture.report.columnWidth(), Length::mm(25));
    // 3.175 mm is stored as 3175 micrometres.
    EXPECT_EQ(fixture.report.columnSpacing(), Length::micrometres(3175));
    EXPECT_EQ(setup.printerName, "Labels");
    EXPECT_EQ(setup.binName, "manual");

    fixture.undo.undo();
    EXPECT_EQ(fixture.report.printerSetup(), before.printerSetup());
    // The fixture starts with a single column.
    EXPECT_EQ(fixture.report.columns(), 1);
    EXPECT_EQ(fixture.report.columnWidth(), before.columnWidth());
}

TEST(PageSetupDialog, TakesACustomSizeAndKeepsAnUnknownPrintersBin)
{
    LayoutFixture fixture;
    // A printer and bin that appear in neither of FakePrinters' lists.
    fixture.report.printerSetup().printerName = "Gone";
    fixture.report.printerSetup().binName = "Lower";
    const FakePrinters printers;
    PageSetupDialog dialog(fixture.report, printers);
    EXPECT_EQ(dialog.printer()->currentText(), QStringLiteral("Gone")) << "a printer not installed here is kept";
    EXPECT_EQ(dialog.bin()->currentText(), QStringLiteral("Lower"));

    // Choosing the custom size enables the width and height spin boxes.
    choose(dialog.paper(), QStringLiteral("Custom size"));
    ASSERT_TRUE(dialog.paperWidth()->isEnabled());
    dialog.paperWidth()->setValue(100);
    // 50.005 mm is kept to the micrometre as 50005.
    dialog.paperHeight()->setValue(50.005);
    fixture.undo.push(pageSetupCommand(dialog, fixture.report));
    const PrinterSetup& setup = fixture.report.printerSetup();
    EXPECT_EQ(setup.paperName, "Custom");
    EXPECT_EQ(setup.paperSize, customPaperCode);
    EXPECT_EQ(setup.paperWidth, Length::mm(100));
    EXPECT_EQ(setup.paperHeight, Length::micrometres(50005));
    EXPECT_EQ(setup.printerName, "Gone");
}

TEST(PrintToFileDialog, OffersTheFileDevicesAndAppliesItsSettingsAsOneStep)
{
    LayoutFixture fixture;
    QStringList filters;
    // The file chooser is passed in; this one records the filter it is given and answers one fixed
    // path.
    PrintToFileDialog dialog(fixture.report, [&](const QString& filter, const QString&) {
        filters << filter;
        return std::optional(QStringLiteral("/tmp/labels.pdf"));
    });
    QStringList devices;
    for (int i = 0; i < dialog.device()->count(); ++i)
        devices << dialog.device()->itemData(i).toString();
    EXPECT_TRUE(devices.contains(QStringLiteral("PDFFile")));
    EXPECT_TRUE(devices.contains(QStringLiteral("TextFile")));
    // Only file devices are offered, not the screen or the printer.
    EXPECT_FALSE(devices.contains(QStringLiteral("Screen")));
    EXPECT_FALSE(devices.contains(QStringLiteral("Printer")));
    EXPECT_EQ(dialog.device()->currentData().toString(), QStringLiteral("PDFFile"));
    EXPECT_FALSE(dialog.allowPrintToFile()->isChecked());
    // An untouched dialog yields no command.
    EXPECT_EQ(settingsCommand("Print to File Setup", fixture.report, dialog.settings()), nullptr);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Clicked at x = 6 to check the box.
    QTest::mouseClick(dialog.allowPrintToFile(), Qt::LeftButton, {},
                      QPoint(6, dialog.allowPrintToFile()->height() / 2));
    dialog.browse();
    // With PDFFile selected, browse asks with the PDF filter alone.
    EXPECT_EQ(filters, QStringList{QStringLiteral("PDF File (*.PDF)")});
    EXPECT_EQ(dialog.fileName()->text(), QStringLiteral("/tmp/labels.pdf"));
    dialog.device()->setCurrentIndex(dialog.device()->findData(QStringLiteral("TextFile")));
    // Changing the device rewrites the name's extension, so .pdf becomes .TXT.
    EXPECT_EQ(dialog.fileName()->text(), QStringLiteral("/tmp/labels.TXT")) << "the extension follows the device";

    fixture.undo.push(settingsCommand("Print to File Setup", fixture.report, dialog.settings()));
    EXPECT_EQ(fixture.undo.undoText(), "Print to File Setup");
    EXPECT_TRUE(fixture.report.allowPrintToFile());
    EXPECT_EQ(fixture.report.defaultFileDeviceType(), "TextFile");
    EXPECT_EQ(fixture.report.textFileName(), "/tmp/labels.TXT");
    // One undo restores all three settings together.
    fixture.undo.undo();
    EXPECT_FALSE(fixture.report.allowPrintToFile());
    EXPECT_EQ(fixture.report.defaultFileDeviceType(), "PDFFile");
    EXPECT_EQ(fixture.report.textFileName(), "");
}
