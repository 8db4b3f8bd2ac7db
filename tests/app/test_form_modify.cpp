/*
 * Checks the two Modify buttons, which open the designer on a layout file in a temporary directory
 * and, after the save question, write the file and record its name in config.ini. The test
 * services stand in for the designer and the dialogs: designerWork edits the layout while it is
 * open, answers supplies the replies, and designers, questions and errors log what happened.
 * ModifyTest copies the shipped layouts before the base setup runs and then presses F12 so the
 * buttons show.
 */
#include "form_test.h"

#include "common/cp874.h"
#include "common/files.h"
#include "report/report.h"

#include <filesystem>

using namespace kestrova;

namespace {

// The save question, compared with the text the test services recorded.
const QString saveQuestion = QStringLiteral("ต้องการบันทึกข้อมูล ก่อนปิดหรือไม่");

// The window over a directory holding the shipped layouts, with F12 pressed so the Modify buttons show.
class ModifyTest : public FormTest {
protected:
    void SetUp() override
    {
        // The layouts are copied before the base SetUp, so the form's directory already holds
        // them.
        for (const char* layout : {"Form.rtm", "BForm.rtm"})
            std::filesystem::copy_file(std::string(KESTROVA_LAYOUT_SOURCE_DIR) + "/" + layout, directory.file(layout));
        FormTest::SetUp();
        press(Qt::Key_F12);
    }

    const std::vector<DesignerLog>& designers() const { return testServices().designers; }
    std::string configValue(const char* key) const
    {
        // Reads the default section of config.ini and returns "(missing)" when the key or file is
        // absent, so a test can tell an unwritten key from an empty value.
        return IniFile(directory.file("config.ini")).readString("default", key, "(missing)");
    }
};

// The operator's change: the first element of the detail band moves 2 mm to the right.
void moveFirstDetailElement(labels::LabelLayout& layout)
{
    report::ReportElement& element = *layout.Report.band(report::BandKind::Detail)->elements().front();
    // A 2 mm move makes the saved file differ from the shipped one.
    element.setLeft(element.left() + report::Length::mm(2));
}

} // namespace

TEST_F(ModifyTest, ModifyBarcodeFormOpensTheDesignerAndYesSavesAndRecordsTheName)
{
    const std::string before = readWholeFile(directory.file("BForm.rtm"));
    testServices().designerWork = moveFirstDetailElement;
    // One yes answer, for the save question.
    testServices().answers = {true};
    click("btnModifyFormB");

    ASSERT_EQ(designers().size(), 1u) << testServices().errors.join(' ').toStdString();
    EXPECT_EQ(designers().front().fileName, directory.file("BForm.rtm"));
    EXPECT_TRUE(designers().front().closed);
    EXPECT_EQ(testServices().questions, QStringList{saveQuestion});
    const std::string after = readWholeFile(directory.file("BForm.rtm"));
    EXPECT_NE(after, before);
    // Reading the saved text and writing it again must give the same text as the layout held in
    // memory, so the file holds exactly the edited layout.
    EXPECT_EQ(report::writeTemplateText(report::readTemplateText(after)),
              report::writeTemplateText(form->Labels->BReport.Report));
    // Only the barcode name is recorded; TemplateFile stays absent.
    EXPECT_EQ(configValue("BarcodeTemplateFile"), "BForm.rtm");
    EXPECT_EQ(configValue("TemplateFile"), "(missing)");
    EXPECT_TRUE(testServices().errors.isEmpty());
}

TEST_F(ModifyTest, ModifyFormWithNoLeavesTheFileAndStillRecordsTheName)
{
    const std::string before = readWholeFile(directory.file("Form.rtm"));
    testServices().designerWork = moveFirstDetailElement;
    click("btnModifyFormA");
    ASSERT_EQ(designers().size(), 1u);
    EXPECT_EQ(designers().front().fileName, directory.file("Form.rtm"));
    // No answer is queued here, and the file must stay byte for byte the same while its name is
    // still recorded.
    EXPECT_EQ(readWholeFile(directory.file("Form.rtm")), before);
    EXPECT_EQ(configValue("TemplateFile"), "Form.rtm");
}

TEST_F(ModifyTest, ACellBeingEditedIsStoredBeforeTheDesignerOpens)
{
    generate("12345600000", "1", "2");
    press(Qt::Key_F5);
    type(QString::fromUtf8("สมชาย"));
    // Starts from Insert so the check fails if the designer work never runs.
    DataSetState stateInDesigner = DataSetState::Insert;
    testServices().designerWork = [&](labels::LabelLayout&) { stateInDesigner = form->QData.state(); };
    click("btnModifyFormB");
    EXPECT_EQ(stateInDesigner, DataSetState::Browse);
    // Record 1 is the run's second record; it must hold the typed name in code page 874.
    EXPECT_EQ(form->QData.record(1).get(Field::NAME1), utf8ToCp874("สมชาย"));
}

TEST_F(ModifyTest, AFailedCloseIsShownAndTheDesignerStaysOpenUntilNo)
{
    // Removing every write bit makes saving fail.
    std::filesystem::permissions(directory.file("Form.rtm"),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    testServices().answers = {true, false};
    // The first close, answered yes, fails with the read-only error and the designer stays open;
    // the second, answered no, closes it.
    testServices().designerCloseAttempts = 2;
    click("btnModifyFormA");
    ASSERT_EQ(designers().size(), 1u);
    EXPECT_EQ(testServices().errors, QStringList{QStringLiteral("File is read-only.")});
    EXPECT_TRUE(designers().front().closed) << "closed by the second attempt";
    // The name is recorded even though the save failed.
    EXPECT_EQ(configValue("TemplateFile"), "Form.rtm");
}
