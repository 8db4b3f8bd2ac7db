/*
 * Tests the script tab. Typed text reaches the report's script only when the editor loses the
 * focus, as one undoable Set Script command. A compile error moves the cursor to its place, and
 * activating an event in the event tree creates or finds its handler procedure. ScriptTabTest
 * shows the tab in a window beside a line edit, so focusing that edit commits the editor.
 * fixture.pushed counts the commands the tab pushes through fixture.push(). After an undo the
 * tests call refresh() so the tab shows the model again.
 */
#include "layout_fixture.h"
#include "report/script/function_registry.h"
#include "report/ui/script/code_editor.h"
#include "report/ui/script/event_tree.h"
#include "report/ui/script/script_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// A shown script tab over the fixture's report, with a line edit to move the focus to.
class ScriptTabTest : public testing::Test {
protected:
    // The tab and the line edit are already children of the window from their initialisers; the
    // layout only places them.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tab);
        layout->addWidget(elsewhere);
        window.show();
        // The focus changes the tests depend on need an active window, so SetUp stops the test if
        // it never activates.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Puts text at the end of the script as the operator would, the editor having the focus.
    void typeIntoEditor(const QString& text)
    {
        // The text goes in without key events, but the editor holds the focus so that a later
        // focus change commits it.
        tab->editor()->setFocus();
        tab->editor()->moveCursor(QTextCursor::End);
        tab->editor()->insertPlainText(text);
    }

    // Return on the current item activates it as the operator would. The ASSERT returns from this
    // helper only, so the caller carries on after a missing item.
    void activateEvent(const QString& object, const QString& event)
    {
        QTreeWidgetItem* item = tab->eventTree()->eventItem(object, event);
        ASSERT_NE(item, nullptr) << object.toStdString() << "." << event.toStdString();
        tab->eventTree()->setCurrentItem(item);
        tab->eventTree()->setFocus();
        QTest::keyClick(tab->eventTree(), Qt::Key_Return);
    }

    // blockNumber counts from 0, while the tests speak of lines from 1.
    int cursorLine() const { return tab->editor()->textCursor().blockNumber() + 1; }

    // fixture is declared before window so that it is destroyed after it: the window deletes the
    // tab, which was built over the fixture's report and pipeline, while they still exist.
    LayoutFixture fixture;
    QWidget window;
    // The tab is parented to the window, which deletes it.
    ScriptTab* tab = new ScriptTab(fixture.report, fixture.pipeline, fixture.push(),
                                   script::TraFunctionRegistry::instance(), &window);
    QLineEdit* elsewhere = new QLineEdit(&window);
};

} // namespace

TEST_F(ScriptTabTest, TypedTextReachesTheModelAsOneUndoableStepWhenTheEditorLosesTheFocus)
{
    tab->editor()->setFocus();
    QTest::keyClicks(tab->editor(), QStringLiteral("var Count: Integer;"));
    EXPECT_EQ(fixture.report.script(), "") << "nothing is committed while typing";
    elsewhere->setFocus();
    EXPECT_EQ(fixture.report.script(), "var Count: Integer;");
    // One command covers the whole typed line, not one per key.
    EXPECT_EQ(fixture.pushed, 1);
    EXPECT_EQ(fixture.undo.undoText(), "Set Script");

    fixture.undo.undo();
    // Undo changes only the model; refresh() brings its empty script back into the editor.
    tab->refresh();
    EXPECT_EQ(tab->editor()->toPlainText(), QString()) << "undo shows the model's script again";
    tab->editor()->setFocus();
    // Focusing in and out with text equal to the model's script pushes nothing, so the count stays
    // 1.
    elsewhere->setFocus();
    EXPECT_EQ(fixture.pushed, 1) << "an unchanged script makes no command";
}

TEST_F(ScriptTabTest, TextNotYetCommittedSurvivesAnUnrelatedChange)
{
    typeIntoEditor(QStringLiteral("// note"));
    fixture.undo.push(std::make_unique<SetPropertyCommand>("Label1", "Caption", std::string("x")));
    // The note was never committed, so refresh() after an unrelated command must keep the editor's
    // text rather than reload the model's empty script.
    tab->refresh();
    EXPECT_EQ(tab->editor()->toPlainText(), QStringLiteral("// note"));
}

TEST_F(ScriptTabTest, ACompileErrorIsShownWithTheCursorAtItsLineAndColumn)
{
    QSignalSpy shown(tab, &ScriptTab::scriptErrorShown);
    typeIntoEditor(QStringLiteral("procedure P;\nbegin\n  Label1.Caption := ;\nend;\n"));
    EXPECT_FALSE(tab->compileScript());
    EXPECT_EQ(tab->messageLine()->text().left(19), QStringLiteral("Line 3, column 21: "));
    EXPECT_EQ(cursorLine(), 3);
    // Column 21 is offset 20 in the block.
    EXPECT_EQ(tab->editor()->textCursor().positionInBlock(), 20);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(fixture.report.script(), "procedure P;\nbegin\n  Label1.Caption := ;\nend;\n")
        << "the compile committed the text first";

    // Typing 'x' at the ';' gives Caption := 'x';, and Ctrl+F9 compiles again.
    tab->editor()->goTo(3, 21);
    QTest::keyClicks(tab->editor(), QStringLiteral("'x'"));
    QTest::keyClick(tab->editor(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(tab->messageLine()->text(), QStringLiteral("Compiled without errors."))
        << tab->editor()->toPlainText().toStdString();
}

TEST_F(ScriptTabTest, AnEventCreatesItsHandlerAsOneStepAndThenJumpsToIt)
{
    typeIntoEditor(QStringLiteral("var Count: Integer;"));
    activateEvent(QStringLiteral("DBText1"), QStringLiteral("OnGetText"));
    const std::string expected =
        "var Count: Integer;\n\nprocedure DBText1OnGetText(var Text: string);\nbegin\n\nend;\n";
    EXPECT_EQ(fixture.report.script(), expected);
    EXPECT_EQ(std::get<std::string>(fixture.report.findElement("DBText1")->propertyValue("OnGetText")),
              "DBText1OnGetText");
    EXPECT_EQ(fixture.undo.undoText(), "Create DBText1OnGetText");
    EXPECT_EQ(cursorLine(), 5) << "the cursor waits in the empty body";
    EXPECT_EQ(tab->eventTree()->eventItem(QStringLiteral("DBText1"), QStringLiteral("OnGetText"))->text(1),
              QStringLiteral("DBText1OnGetText"));
    EXPECT_TRUE(tab->compileScript());

    // Activating it again only jumps there.
    tab->editor()->goTo(1, 1);
    const int pushed = fixture.pushed;
    activateEvent(QStringLiteral("DBText1"), QStringLiteral("OnGetText"));
    EXPECT_EQ(fixture.pushed, pushed);
    EXPECT_EQ(cursorLine(), 5);

    // One undo takes back the procedure and the event's handler; the typed line was its own step.
    fixture.undo.undo();
    tab->refresh();
    EXPECT_EQ(fixture.report.script(), "var Count: Integer;");
    EXPECT_EQ(tab->editor()->toPlainText(), QStringLiteral("var Count: Integer;"));
    EXPECT_EQ(std::get<std::string>(fixture.report.findElement("DBText1")->propertyValue("OnGetText")), "");
}

TEST_F(ScriptTabTest, AHandlerNamedButMissingFromTheScriptIsAdded)
{
    fixture.report.band(BandKind::Detail)->setBeforePrint("CountRecords");
    fixture.report.setScript("procedure countrecords;\nbegin\nend;");
    tab->refresh();
    activateEvent(QStringLiteral("DetailBand"), QStringLiteral("BeforePrint"));
    EXPECT_EQ(fixture.pushed, 0) << "the script declares it already, in another case";
    EXPECT_EQ(cursorLine(), 3);

    // AfterPrint has no handler yet, so one named ReportAfterPrint, object plus event, is created.
    activateEvent(QStringLiteral("Report"), QStringLiteral("AfterPrint"));
    EXPECT_EQ(fixture.report.afterPrint(), "ReportAfterPrint");
    EXPECT_NE(fixture.report.script().find("procedure ReportAfterPrint;"), std::string::npos);
    // The name is set directly, outside the undo stack, to one the script lacks. Activation then
    // adds procedure Gone under that name rather than renaming anything.
    fixture.report.setAfterPrint("Gone");
    tab->refresh();
    activateEvent(QStringLiteral("Report"), QStringLiteral("AfterPrint"));
    EXPECT_NE(fixture.report.script().find("procedure Gone;"), std::string::npos);
    // Both added procedures must compile alongside everything else in the script.
    EXPECT_TRUE(tab->compileScript());
}
