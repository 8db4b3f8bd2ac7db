/*
 * Tests LabelDesigners, which opens the label or barcode template in a designer and, on close,
 * asks whether to save. A Yes writes the template file and stores its name in config.ini.
 * FakeLabelWindow plays the designer: it records what it showed, runs the test's edit, and runs
 * the close query up to closeAttempts times, answering confirm from a queue. Each test calls start
 * to build the reports and designers over a fresh directory. It then checks the shown definition,
 * the files on disk, config.ini and any later print.
 */
#include "../common/temp_dir.h"
#include "common/files.h"
#include "fake_label_window.h"
#include "labels/labels.h"
#include "report/report.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestrova;
using namespace kestrova::labels;
using namespace kestrova::report;

namespace {

// The question each close attempt is expected to ask; the tests compare window.questions against
// it.
const QString saveQuestion = QStringLiteral("ต้องการบันทึกข้อมูล ก่อนปิดหรือไม่");

// The window's label layouts over a fresh executable directory, started with the template names config.ini
// gave; the shipped layouts are copied in where a test asks for them.
class LabelDesignersTest : public testing::Test {
protected:
    // Builds the reports over the test directory with the given template names, then the designers
    // over those reports, sharing data, window and configIni. Tests call it after installing any
    // layout they need.
    void start(std::string templateName = "Form.rtm", std::string barcodeTemplateName = "BForm.rtm")
    {
        reports = std::make_unique<LabelReports>(data, window, directory.file(""), std::move(templateName),
                                                 std::move(barcodeTemplateName));
        designers = std::make_unique<LabelDesigners>(*reports, data, window, configIni);
    }

    std::string install(const std::string& layout, const std::string& as)
    {
        // The parent folders are created first so that a name such as layouts/Slides.rtm can be
        // copied in.
        std::filesystem::create_directories(std::filesystem::path(directory.file(as)).parent_path());
        std::filesystem::copy_file(std::string(KESTROVA_LAYOUT_SOURCE_DIR) + "/" + layout, directory.file(as));
        return directory.file(as);
    }

    // The template text of a file's definition, as a print or the designer would show it.
    static std::string definitionIn(const std::string& path)
    {
        // A file is read and its text written back so that it compares equal to the template text
        // the fake window recorded.
        return writeTemplateText(readTemplateText(readWholeFile(path)));
    }

    std::string configValue(std::string_view key) const { return configIni.readString("default", key, "(missing)"); }

    // The operator's change in the designer: the first element moves 1 mm to the right.
    static void moveFirstElement(LabelLayout& layout)
    {
        // Only the first element of the first band that has one is moved; a report with no
        // elements is left unchanged.
        for (const auto& band : layout.Report.bands())
            if (!band->elements().empty()) {
                ReportElement& element = *band->elements().front();
                element.setLeft(element.left() + Length::mm(1));
                return;
            }
    }

    TempDir directory;
    QData data;
    FakeLabelWindow window{data};
    IniFile configIni{directory.file("config.ini")};
    std::unique_ptr<LabelReports> reports;
    std::unique_ptr<LabelDesigners> designers;
};

} // namespace

TEST_F(LabelDesignersTest, ModifyBeforeAnyTemplateShowsTheInitialDefinitionWithNoFileName)
{
    start();
    // The first Yes fails to save because there is no file name. The second attempt answers No and
    // closes the designer.
    window.answers = {true, false};
    window.closeAttempts = 2;
    designers->btnModifyFormAClick();

    EXPECT_EQ(window.designersShown, 1) << "a missing file shows no message";
    EXPECT_EQ(window.shownDefinition, writeTemplateText(TppReport()));
    EXPECT_EQ(window.shownFileName, "");
    EXPECT_EQ(window.questions, (QStringList{saveQuestion, saveQuestion}));
    EXPECT_EQ(window.errors, QStringList{QStringLiteral("Cannot create file ")})
        << "Yes with an empty FileName fails and keeps the designer open";
    EXPECT_TRUE(window.closed) << "the second attempt, answered No, closes it";
    // Even with an empty name the TemplateFile key is written, while the barcode key is never
    // added.
    EXPECT_EQ(configValue("TemplateFile"), "") << "the key is written with an empty value";
    EXPECT_EQ(configValue("BarcodeTemplateFile"), "(missing)");
}

TEST_F(LabelDesignersTest, AChangeClosedWithNoIsNotPrinted)
{
    const std::string path = install("BForm.rtm", "BForm.rtm");
    const std::string bytes = readWholeFile(path);
    start();
    window.edit = moveFirstElement;
    // No keeps the edit in the loaded report but writes nothing to the file.
    window.answers = {false};
    designers->btnModifyFormBClick();
    EXPECT_EQ(window.shownFileName, path);
    EXPECT_EQ(window.shownDefinition, definitionIn(path));
    ASSERT_TRUE(window.closed);
    EXPECT_NE(writeTemplateText(reports->BReport.Report), definitionIn(path)) << "the change stays in the report";
    EXPECT_EQ(configValue("BarcodeTemplateFile"), "BForm.rtm");

    // The print reloads the template from disk, so the unsaved move does not reach the preview.
    reports->btnPrintBarcodeClick();
    ASSERT_EQ(window.previewed.size(), 1u);
    TppReport printed = readTemplateText(window.previewed.front());
    TppReport inFile = readTemplateText(bytes);
    EXPECT_EQ(writeTemplateText(printed), writeTemplateText(inFile)) << "the print reloads the file";
    EXPECT_EQ(readWholeFile(path), bytes);
}

TEST_F(LabelDesignersTest, SaveAsElsewhereThenYesWritesTheNewFileAndOnlyItsName)
{
    const std::string path = install("Form.rtm", "Form.rtm");
    const std::string bytes = readWholeFile(path);
    TempDir elsewhere;
    const std::string newPath = elsewhere.file("New.rtm");
    start();
    // Save As saves to another folder after the first move. The second move comes after that save,
    // so only the Yes on close can store it.
    window.edit = [&](LabelLayout& layout) {
        moveFirstElement(layout);
        layout.Template.setFileName(newPath); // the designer's Save As
        layout.Template.SaveToFile();
        moveFirstElement(layout);
    };
    window.answers = {true};
    designers->btnModifyFormAClick();
    ASSERT_TRUE(window.closed);
    EXPECT_EQ(definitionIn(newPath), writeTemplateText(reports->AReport.Report)) << "Yes saved the latest change";
    EXPECT_EQ(readWholeFile(path), bytes) << "the old file is untouched";
    // Only the file name is stored, not the other folder.
    EXPECT_EQ(configValue("TemplateFile"), "New.rtm");

    reports->btnPrintClick();
    ASSERT_EQ(window.previewed.size(), 1u);
    // The print still uses TemplateFileName Form.rtm, which the save did not change.
    EXPECT_EQ(window.previewed.front(), definitionIn(path)) << "the running program keeps printing the old file";
    EXPECT_EQ(reports->TemplateFileName, "Form.rtm");
}

TEST_F(LabelDesignersTest, ARelativeTemplateNameLoadsFromItsSubdirectoryAndOnlyTheNameIsStoredBack)
{
    const std::string path = install("Form.rtm", "layouts/Slides.rtm");
    // The relative name is found under the test directory, but config.ini receives only its last
    // part.
    start("layouts/Slides.rtm");
    window.answers = {false};
    designers->btnModifyFormAClick();
    EXPECT_EQ(window.shownFileName, path);
    EXPECT_EQ(window.shownDefinition, definitionIn(path));
    EXPECT_EQ(configValue("TemplateFile"), "Slides.rtm");
}

TEST_F(LabelDesignersTest, YesOnAReadOnlyTemplateKeepsTheDesignerOpenAndConfigUnchanged)
{
    const std::string path = install("BForm.rtm", "BForm.rtm");
    // With every write bit removed, the Yes save fails.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // config.ini is written beforehand so the test can check that its bytes survive the failed
    // save.
    const std::string config = directory.write("config.ini", "[default]\r\nBarcodeTemplateFile=BForm.rtm\r\n");
    const std::string configBytes = readWholeFile(config);
    start();
    window.edit = moveFirstElement;
    window.answers = {true};
    designers->btnModifyFormBClick();
    EXPECT_EQ(window.errors, QStringList{QStringLiteral("File is read-only.")});
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(readWholeFile(config), configBytes);
}

TEST_F(LabelDesignersTest, AnUnwritableConfigIniKeepsTheDesignerOpenAfterTheSave)
{
    const std::string path = install("Form.rtm", "Form.rtm");
    const std::string config = directory.write("config.ini", "[default]\r\n");
    // A read-only config.ini makes storing the name fail after the template itself was saved.
    std::filesystem::permissions(config,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    start();
    window.edit = moveFirstElement;
    window.answers = {true};
    designers->btnModifyFormAClick();
    EXPECT_EQ(window.errors, QStringList{QStringLiteral("Unable to write to %1").arg(QString::fromStdString(config))});
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(definitionIn(path), writeTemplateText(reports->AReport.Report)) << "the save was already done";
}

TEST_F(LabelDesignersTest, AFileThatIsNotATemplateOpensNoDesigner)
{
    // The file exists but is not a template, so loading throws before any designer appears.
    directory.write("Form.rtm", "not a template");
    start();
    EXPECT_THROW(designers->btnModifyFormAClick(), EInvalidTemplateError);
    EXPECT_EQ(window.designersShown, 0);
    EXPECT_EQ(writeTemplateText(reports->AReport.Report), writeTemplateText(TppReport()))
        << "the report keeps its previous definition";
}

TEST_F(LabelDesignersTest, APendingRecordIsStoredBeforeTheDesignerOpens)
{
    start();
    // Appending a record without posting it leaves the table in Insert state.
    data.append();
    data.setField(Field::NAME1, "Somchai");
    ASSERT_EQ(data.state(), DataSetState::Insert);
    designers->btnModifyFormBClick();
    // The designer must see Browse state and the table must hold one record, so the pending record
    // was posted before the designer opened.
    EXPECT_EQ(window.stateWhileShown, DataSetState::Browse);
    EXPECT_EQ(data.recordCount(), 1u);
}

TEST_F(LabelDesignersTest, AFailedPrintLeavesTheMissingPathForYesToCreate)
{
    start();
    // The failed print leaves the full missing path as the file name. The designer shows that
    // path, and Yes creates the file with an empty report.
    EXPECT_THROW(reports->btnPrintClick(), ETemplateLoadError);
    window.answers = {true};
    designers->btnModifyFormAClick();
    EXPECT_EQ(window.shownFileName, directory.file("Form.rtm"));
    ASSERT_TRUE(window.closed);
    EXPECT_EQ(definitionIn(directory.file("Form.rtm")), writeTemplateText(TppReport()));
    EXPECT_EQ(configValue("TemplateFile"), "Form.rtm");
}

TEST_F(LabelDesignersTest, AModifyWithoutAFileKeepsTheChangesOfTheLastOne)
{
    start();
    // The first designer adds a label. The second opens with no file and must still show that
    // label.
    window.edit = [](LabelLayout& layout) { layout.Report.addElement(BandKind::Detail, std::make_unique<TppLabel>()); };
    designers->btnModifyFormAClick();
    window.edit = nullptr;
    designers->btnModifyFormAClick();
    EXPECT_NE(window.shownDefinition.find("Label1"), std::string::npos) << "nothing was loaded over the change";
}
