/*
 * Checks the property inspector and the element tree against BForm.rtm. Selecting elements through
 * the session fills the inspector with one editor per property, and the tests work those editors'
 * own child widgets (line edit, combo box, check box, colour button) the way an operator would.
 * After each edit they check three things: the value stored on the element, the text of the undo
 * action, and the layout's bytes. Together these show that an accepted edit lands as a single
 * undoable command and that a refused value leaves the layout untouched.
 */
#include "designer_test.h"

#include "report/ui/designer/element_tree.h"
#include "report/ui/designer/property_editor.h"
#include "report/ui/designer/property_inspector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace kestrova::report;
using kestrova::report::ui::PropertyEditor;

namespace {

// Every test here starts on BForm.rtm and refers to its elements by name, for example HNText,
// IDText, Name1Text and IDBarCode.
class InspectorTest : public DesignerTest {
protected:
    void SetUp() override { open("BForm.rtm"); }

    // Returns nullptr when the current selection has no such property, and the tests rely on that
    // to check which properties are offered. The inspector swaps its editors only once events run,
    // so both queues are flushed before each lookup.
    PropertyEditor* editor(const char* property)
    {
        // New editors show, and those of an earlier selection go, when the event loop next runs.
        QApplication::processEvents();
        // Deferred deletes are flushed explicitly so that an editor from the previous selection is
        // gone before the lookup below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->inspector().editor(property);
    }

    // Types into a property's text editor as the operator does, and leaves it with Enter.
    void type(const char* property, const QString& text)
    {
        // ASSERT_NE in this void helper ends only the helper, not the calling test, which then
        // goes on to its own checks.
        PropertyEditor* e = editor(property);
        ASSERT_NE(e, nullptr) << property;
        auto* line = e->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr) << property;
        line->setFocus();
        // Ctrl+A selects the text already there, so the typed value replaces it instead of being
        // appended.
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, text);
        // Enter commits the value, and callers check the element right after this returns.
        QTest::keyClick(line, Qt::Key_Return);
    }
};

} // namespace

TEST_F(InspectorTest, ShowsTheSelectedElementsPropertiesByCategory)
{
    session().select({"IDBarCode"});
    ASSERT_NE(editor("BarCodeType"), nullptr);
    // Enumerated properties show their current value as the combo box's text.
    EXPECT_EQ(editor("BarCodeType")->findChild<QComboBox*>()->currentText(), "DataMatrix");
    // Lengths are shown in millimetres with no unit, so a 23 mm width reads "23".
    EXPECT_EQ(editor("Width")->findChild<QLineEdit*>()->text(), "23");
    EXPECT_EQ(editor("DataField")->findChild<QComboBox*>()->currentText(), "ID+CRC");
    EXPECT_EQ(editor("Caption"), nullptr) << "a barcode has no caption";
    // The title label is found by its object name and shows the class of the selected element.
    auto* title = window->inspector().findChild<QLabel*>("inspectorTitle");
    EXPECT_TRUE(title->text().contains("TppDBBarCode"));

    // With an empty selection the inspector shows the report's own properties, but it leaves out
    // the preview form's settings.
    session().select({});
    EXPECT_NE(editor("Columns"), nullptr) << "nothing selected shows the report";
    EXPECT_EQ(editor("PreviewFormSettings.ZoomSetting"), nullptr) << "the preview's settings are not the layout's";
}

TEST_F(InspectorTest, EachEditIsOneUndoableStep)
{
    session().select({"HNText"});
    // "21.5" is read as millimetres, and the undo text names the property that was set.
    type("Width", "21.5");
    EXPECT_EQ(element("HNText").width(), Length::mm(21.5));
    EXPECT_EQ(window->findChild<QAction*>("undo")->text(), "&Undo Set Width");

    editor("Font.Bold")->findChild<QCheckBox*>()->click();
    EXPECT_TRUE(std::get<bool>(element("HNText").propertyValue("Font.Bold")));

    auto* alignment = editor("Alignment")->findChild<QComboBox*>();
    // setCurrentIndex alone does not emit activated, so the test emits it; the new value reaches
    // the element only after that signal.
    alignment->setCurrentIndex(1);
    emit alignment->activated(1);
    EXPECT_EQ(std::get<int>(element("HNText").propertyValue("Alignment")), 1);

    // The click below picks up this colour from the test's services, where the colour dialog would
    // otherwise be asked.
    services.color = QColor(200, 0, 0);
    editor("Font.Color")->findChild<QPushButton*>()->click();
    EXPECT_EQ(std::get<QColor>(element("HNText").propertyValue("Font.Color")), QColor(200, 0, 0));

    // There were four edits, so four undos are needed, one per edit. After them the layout writes
    // out exactly the file's bytes again.
    for (int i = 0; i < 4; ++i)
        window->findChild<QAction*>("undo")->trigger();
    EXPECT_EQ(layoutBytes(), readFile(layoutPath));
    EXPECT_EQ(editor("Width")->findChild<QLineEdit*>()->text(), "23") << "the inspector follows undo";
}

TEST_F(InspectorTest, RefusesBadValuesBesideTheEditorAndStoresNothing)
{
    session().select({"HNText"});
    const std::string before = layoutBytes();
    // Each row pairs a property and typed text with the refusal the editor should show. Only the
    // second half's text is read. The rows run in turn on HNText, and since none is stored,
    // `before` stays valid for all of them.
    const std::pair<const char*, QString> cases[][2] = {
        {{"Width", "-5"}, {"", "Width must be from 0 to 2000 mm."}},
        {{"Width", "abc"}, {"", "'abc' is not a valid floating point value"}},
        {{"Font.Size", "0"}, {"", "Font.Size must be from 1 to 1638."}},
        {{"Name", "IDText"}, {"", "A component named IDText already exists."}},
        {{"Name", "9lives"}, {"", "'9lives' is not a valid component name."}},
    };
    for (const auto& c : cases) {
        type(c[0].first, c[0].second);
        EXPECT_EQ(editor(c[0].first)->errorText(), c[1].second) << c[0].first;
        EXPECT_EQ(layoutBytes(), before) << c[0].first;
    }
    // 20 lies within the 0 to 2000 mm range, so it is stored, and the earlier refusal text is
    // cleared.
    type("Width", "20");
    EXPECT_TRUE(editor("Width")->errorText().isEmpty()) << "a good value clears the refusal";
    EXPECT_EQ(element("HNText").width(), Length::mm(20));
}

TEST_F(InspectorTest, EditsTheCommonPropertiesOfSeveralElementsAtOnce)
{
    session().select({"HNText", "Name1Text", "IDBarCode"});
    // Name gets no editor when several elements are selected, because one value cannot be given to
    // all of them.
    EXPECT_EQ(editor("Name"), nullptr);
    EXPECT_EQ(editor("Top")->findChild<QLineEdit*>()->text(), "") << "values that differ are left blank";
    EXPECT_EQ(editor("Width")->findChild<QLineEdit*>()->text(), "23");
    // A single typed value is written to all three elements. The one undo below then puts back all
    // three widths together.
    type("Width", "22");
    for (const char* name : {"HNText", "Name1Text", "IDBarCode"})
        EXPECT_EQ(element(name).width(), Length::mm(22)) << name;
    window->findChild<QAction*>("undo")->trigger();
    EXPECT_EQ(layoutBytes(), readFile(layoutPath)) << "one step for all three";
}

TEST_F(InspectorTest, TheTreeRenamesAndRefusesTakenNames)
{
    // Renaming goes through the tree item's text. The rename reaches the report only after the
    // event loop runs.
    QTreeWidget& tree = window->elementTree().tree();
    const auto itemNamed = [&tree](const QString& name) {
        const auto found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    };
    ASSERT_NE(itemNamed("HNText"), nullptr);
    itemNamed("HNText")->setText(0, "HospitalNumber");
    QApplication::processEvents();
    EXPECT_NE(report.findElement("HospitalNumber"), nullptr);
    // Either result passes: the selection follows the new name, or it is cleared.
    EXPECT_TRUE(session().isSelected("HospitalNumber") || session().selection().empty());

    // A name already taken is refused. The element keeps its old name and the tree item is put
    // back to show it.
    itemNamed("HospitalNumber")->setText(0, "IDText");
    QApplication::processEvents();
    EXPECT_EQ(window->elementTree().refusal(), "A component named IDText already exists.");
    EXPECT_NE(report.findElement("HospitalNumber"), nullptr);
    EXPECT_NE(itemNamed("HospitalNumber"), nullptr) << "the tree shows the name kept";

    // Selecting an item in the tree sets the session's selection to that element alone.
    itemNamed("IDText")->setSelected(true);
    EXPECT_EQ(session().selection(), std::vector<std::string>{"IDText"});
}
