/*
 * Checks printing: each print button or shortcut loads its layout file again, fills it with the
 * generated records and hands it to the preview of the test services, which logs zoom, window
 * state, device, page count and the first page's lines. PrintTest writes both shipped layouts into
 * the temporary directory before the base setup, and writeLayout can pass a layout through a
 * change first, to store other settings, a script or a subdirectory path. testServices().reset()
 * empties the logs between steps so each step is judged alone, and failures are read from the
 * errors list.
 */
#include "form_test.h"

#include "common/cp874.h"
#include "report/report.h"

#include <algorithm>
#include <filesystem>

using namespace kestrova;
using report::ZoomSetting;

namespace {

// Grid column of the first name field, where F5 must put the current cell.
constexpr int name1 = 2;

// The shipped layout, or a variant of it changed by `change`, saved under `name` in `directory`.
void writeLayout(const TempDir& directory, const std::string& name, const char* shipped,
                 const std::function<void(report::TppReport&)>& change = {})
{
    report::TppReport layout;
    // The template wraps layout, so loading and saving through it read and write that TppReport.
    report::TppReportTemplate layoutTemplate(layout);
    layoutTemplate.setFileName(std::string(KESTROVA_LAYOUT_SOURCE_DIR) + "/" + shipped);
    layoutTemplate.LoadFromFile();
    // With the default empty change the shipped layout is saved unchanged.
    if (change)
        change(layout);
    // Creates parent directories so a name such as labels/Slide.rtm can be written.
    std::filesystem::create_directories(std::filesystem::path(directory.file(name)).parent_path());
    layoutTemplate.setFileName(directory.file(name));
    layoutTemplate.SaveToFile();
}

bool contains(const std::vector<std::string>& lines, const std::string& text)
{
    // Substring match over all lines: an empty text matches any non-empty list and never an empty
    // one.
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace

class PrintTest : public FormTest {
protected:
    void SetUp() override
    {
        writeLayout(directory, "Form.rtm", "Form.rtm");
        writeLayout(directory, "BForm.rtm", "BForm.rtm");
        FormTest::SetUp();
    }

    const std::vector<PreviewLog>& previews() const { return testServices().previews; }
    const QStringList& errors() const { return testServices().errors; }
    // Counts the detail band's elements, which shows whether an in-memory change was replaced by a
    // reload.
    std::size_t detailElements(const labels::LabelLayout& layout) const
    {
        return layout.Report.band(report::BandKind::Detail)->elements().size();
    }
};

TEST_F(PrintTest, ShortcutsAndButtonsOpenEachLayoutsPreviewMaximisedAtItsZoom)
{
    // Three records, so record(2) below is the last one.
    generate("12345600000", "1", "3");
    // firstLine is a substring expected on the first page; the empty text in the barcode rows
    // matches any non-empty page, so those rows only check that something printed.
    const struct {
        std::function<void()> action;
        const char* what;
        ZoomSetting zoom;
        std::string firstLine;
    } cases[] = {
        {[this] { click("btnPrint"); }, "Print button", ZoomSetting::zsWholePage, "1234560\t1234560\t1234560"},
        {[] { press(Qt::Key_P, Qt::ControlModifier); }, "Ctrl+P", ZoomSetting::zsWholePage, "1234560"},
        {[this] { click("btnPrintBarcode"); }, "Print Barcode button", ZoomSetting::zs100Percent, ""},
        {[] { press(Qt::Key_B, Qt::ControlModifier); }, "Ctrl+B", ZoomSetting::zs100Percent, ""},
        {[] { press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier); }, "Ctrl+Shift+B", ZoomSetting::zs100Percent,
         ""},
        {[] { press(Qt::Key_P); }, "P alone", ZoomSetting::zsWholePage, ""},
    };
    for (const auto& c : cases) {
        // Reset before each action so previews() holds only this row's preview.
        testServices().reset();
        form->txtBarcode->setFocus();
        c.action();
        // P without Ctrl must open nothing, so the remaining checks are skipped for it.
        if (std::string_view(c.what) == "P alone") {
            EXPECT_TRUE(previews().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(previews().size(), 1u) << c.what << " " << errors().join(' ').toStdString();
        const PreviewLog& shown = previews().front();
        EXPECT_EQ(shown.zoom, c.zoom) << c.what;
        EXPECT_EQ(shown.windowState, report::WindowState::wsMaximized) << c.what;
        EXPECT_EQ(shown.deviceType, "Screen") << c.what;
        EXPECT_EQ(shown.pageCount, 1) << c.what;
        EXPECT_TRUE(contains(shown.firstPageLines, c.firstLine)) << c.what;
        // The slide label shows the halves of the ID with its check digits, the barcode label the whole.
        const SlideRecord& last = form->QData.record(2);
        // The whole-page zoom marks the slide layout, which prints ID2; the 100 percent zoom marks
        // the barcode layout, which prints ID followed by CRC.
        const std::string lastLabel = c.zoom == ZoomSetting::zsWholePage
                                          ? std::string(last.get(Field::ID2))
                                          : std::string(last.get(Field::ID)) + std::string(last.get(Field::CRC));
        EXPECT_TRUE(contains(shown.firstPageLines, lastLabel)) << c.what << ": the last record prints";
    }
}

TEST_F(PrintTest, AnEmptyListPreviewsTheLayoutWithoutLabels)
{
    for (const char* button : {"btnPrint", "btnPrintBarcode"}) {
        testServices().reset();
        click(button);
        ASSERT_EQ(previews().size(), 1u) << button << " " << errors().join(' ').toStdString();
        // No records gives an empty first page, yet the preview still opens and no error is
        // logged.
        EXPECT_TRUE(previews().front().firstPageLines.empty()) << button;
        EXPECT_TRUE(errors().empty()) << button;
    }
}

TEST_F(PrintTest, ACellBeingEditedAndAPendingRecordAreStoredAndPrinted)
{
    generate("12345600000", "1", "2");
    ASSERT_NE(form->QData.state(), DataSetState::Browse) << "a run leaves its last record pending";
    press(Qt::Key_F5);
    // F5 puts the current cell in the name column.
    ASSERT_EQ(form->cxGrid1->currentIndex().column(), name1);
    type(QString::fromUtf8("สมชาย"));
    ASSERT_TRUE(qobject_cast<QLineEdit*>(focused()) && form->cxGrid1->isAncestorOf(focused()))
        << "the cell's editor is open";

    // Keys typed into the preview do not make the window take the Ctrl+P that opened it for a second one.
    QWidget previewWindow;
    // Runs while the preview is shown; the keys go to a separate widget and must not reach the
    // form.
    testServices().duringPreview = [&previewWindow] {
        QTest::keyClick(&previewWindow, Qt::Key_PageDown);
        QTest::keyClick(&previewWindow, Qt::Key_Escape);
    };
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(previews().size(), 1u) << errors().join(' ').toStdString();
    // The open cell and the pending record are stored before printing, so the name appears on the
    // page in code page 874 and the data set is back in Browse.
    EXPECT_TRUE(contains(previews().front().firstPageLines, utf8ToCp874("สมชาย")));
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(form->QData.record(1).get(Field::NAME1), utf8ToCp874("สมชาย")) << "the run's last record was current";
    // Storing the pending record adds no third one.
    EXPECT_EQ(form->QData.recordCount(), 2u);
}

TEST_F(PrintTest, TheTemplatesDeviceAndPreviewSettingsNeverDecideWhereOrHowItShows)
{
    // Saves each layout as if meant for a printer in a normal window at 50 percent; none of this
    // may reach the preview.
    const auto storedForPrinter = [](report::TppReport& layout) {
        layout.setDeviceType("Printer");
        layout.previewFormSettings() = {report::WindowState::wsNormal, ZoomSetting::zsPercentage, 50};
    };
    writeLayout(directory, "Form.rtm", "Form.rtm", storedForPrinter);
    writeLayout(directory, "BForm.rtm", "BForm.rtm", storedForPrinter);
    generate("1", "1", "1");
    // Alternating the buttons twice shows that each print picks its own zoom, not the one used
    // last.
    for (const char* button : {"btnPrintBarcode", "btnPrint", "btnPrintBarcode", "btnPrint"})
        click(button);
    ASSERT_EQ(previews().size(), 4u) << errors().join(' ').toStdString();
    const ZoomSetting expected[] = {ZoomSetting::zs100Percent, ZoomSetting::zsWholePage, ZoomSetting::zs100Percent,
                                    ZoomSetting::zsWholePage};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(previews()[i].deviceType, "Screen") << i;
        EXPECT_EQ(previews()[i].zoom, expected[i]) << i;
        EXPECT_EQ(previews()[i].windowState, report::WindowState::wsMaximized) << i;
    }
    // The in-memory slide layout is left set to Screen as well.
    EXPECT_EQ(form->Labels->AReport.Report.deviceType(), "Screen");
}

TEST_F(PrintTest, EveryPrintLoadsTheFileAgain)
{
    click("btnPrint");
    // Element count as loaded from the file by the first print.
    const std::size_t fromFile = detailElements(form->Labels->AReport);
    // One element removed in memory; the next print must reload the file and bring it back.
    form->Labels->AReport.Report.removeElement("Name2Text");
    ASSERT_EQ(detailElements(form->Labels->AReport), fromFile - 1);
    click("btnPrint");
    EXPECT_EQ(detailElements(form->Labels->AReport), fromFile) << "an unsaved change does not survive a print";
    EXPECT_EQ(form->Labels->AReport.Template.fileName(), directory.file("Form.rtm"));
}

TEST_F(PrintTest, ABadTemplateIsReportedAndTheLayoutKeepsItsDefinition)
{
    struct BadTemplate {
        const char* button;
        std::string file;
        std::string content; // empty: the file is missing
        std::string message;
    };
    // The first two rows remove the file; the other two replace it with content that is not a
    // template.
    const BadTemplate cases[] = {
        {"btnPrint", "Form.rtm", "", "File not found: " + directory.file("Form.rtm")},
        {"btnPrintBarcode", "BForm.rtm", "", "File not found: " + directory.file("BForm.rtm")},
        {"btnPrint", "Form.rtm", "PK\x03\x04 not a template", "Invalid Template Format"},
        {"btnPrintBarcode", "BForm.rtm", "{\"format\": \"something else\"}", "Invalid Template Format"},
    };
    generate("1", "1", "1");
    for (const BadTemplate& c : cases) {
        // Each row first writes a good layout and prints it, so the layout holds a loaded
        // definition to compare against.
        writeLayout(directory, c.file, c.file.c_str());
        testServices().reset();
        click(c.button);
        ASSERT_EQ(previews().size(), 1u) << c.button;
        const labels::LabelLayout& layout = c.file == "Form.rtm" ? form->Labels->AReport : form->Labels->BReport;
        const report::TppReport before = layout.Report;

        // The file is removed, and written again only when the row has content.
        std::filesystem::remove(directory.file(c.file));
        if (!c.content.empty())
            directory.write(c.file, c.content);
        testServices().reset();
        click(c.button);
        EXPECT_EQ(errors(), QStringList{QString::fromStdString(c.message)}) << c.button << " " << c.message;
        EXPECT_TRUE(previews().empty()) << c.message;
        // A failed load must leave the last good definition in memory and keep the file path.
        EXPECT_EQ(report::writeTemplateText(layout.Report), report::writeTemplateText(before)) << c.message;
        EXPECT_EQ(layout.Template.fileName(), directory.file(c.file)) << "the path stays set: " << c.message;
        // The error must not leave the form disabled.
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(PrintTest, ALayoutWhoseScriptFailsIsReportedWithItsPosition)
{
    writeLayout(directory, "Form.rtm", "Form.rtm", [](report::TppReport& layout) {
        layout.setScript("procedure ReportBeforePrint;\nbegin\n  Undeclared := 1;\nend;\n");
        layout.setBeforePrint("ReportBeforePrint");
    });
    writeLayout(directory, "BForm.rtm", "BForm.rtm", [](report::TppReport& layout) {
        layout.setScript("procedure ReportBeforePrint;\nvar I: Integer;\nbegin\n  I := 0;\n  I := 1 div I;\nend;\n");
        layout.setBeforePrint("ReportBeforePrint");
    });
    generate("1", "1", "1");
    click("btnPrint");
    click("btnPrintBarcode");
    EXPECT_TRUE(previews().empty());
    // Both prints fail, each logs exactly one error, and neither preview opens.
    ASSERT_EQ(errors().size(), 2);
    EXPECT_TRUE(errors()[0].startsWith(QStringLiteral("Line 3, column 3: "))) << errors()[0].toStdString();
    // Only the line is fixed for the division; the column is not checked.
    EXPECT_TRUE(errors()[1].startsWith(QStringLiteral("Line 5, column "))) << errors()[1].toStdString();
}

TEST_F(PrintTest, TemplateNamesAreReadOnceAndMayReachIntoASubdirectory)
{
    // A layout in a subdirectory, named by config.ini with a relative path, beside an empty
    // barcode name.
    writeLayout(directory, "labels/Slide.rtm", "Form.rtm");
    directory.write("config.ini", "[default]\r\nTemplateFile=labels/Slide.rtm\r\nBarcodeTemplateFile=\r\n");
    // A new form is built so it reads this config.ini.
    form = std::make_unique<TForm1>(testServices(), directory.file(""));
    EXPECT_EQ(form->Labels->TemplateFileName, "labels/Slide.rtm");
    // config.ini changes after the form is built; printing must still use the name read at start.
    directory.write("config.ini", "[default]\r\nTemplateFile=Form.rtm\r\n");

    click("btnPrint");
    ASSERT_EQ(previews().size(), 1u) << errors().join(' ').toStdString();
    EXPECT_EQ(form->Labels->AReport.Template.fileName(), directory.file("labels/Slide.rtm"));
    EXPECT_EQ(previews().front().layoutFile, directory.file("labels/Slide.rtm")) << "no print may replace it";
    click("btnPrintBarcode");
    // An empty barcode name resolves to the directory itself, and the error says so.
    EXPECT_EQ(errors(),
              QStringList{QString::fromStdString("File not found: " + directory.file("") + " (it is a directory)")})
        << "an empty name leaves the executable's directory itself";
}
