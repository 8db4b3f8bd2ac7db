/*
 * Drives the main form with simulated key presses and checks where the focus lands, which buttons
 * receive a click, and what the line edits accept from typing and pasting. Each table-driven test
 * sets the focus, sends a key through the fixture's press helper, and compares the focused
 * control's object name or a clicked-signal count with the expected row. KeyRecorder is installed
 * as an event filter to show that a key the form acts on still reaches the focused edit. Some
 * tests build state first, such as a run appended so that F5 has a grid row to move into.
 */
#include "app/bit_button.h"
#include "app/slide_table_model.h"
#include "form_test.h"

#include "slides/id_run.h"

#include <QClipboard>
#include <QSignalSpy>

using namespace kestrova;

namespace {

// Records the keys that reach a control.
class KeyRecorder : public QObject {
public:
    // Key codes of every KeyPress seen, in arrival order; other event types are not recorded.
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // Returning false lets the event go on to the watched control, so recording never changes
        // what the control does.
        return false;
    }
};

} // namespace

// One row of the focus table: pressing key with modifiers while the control named from has the
// focus must leave the focus on the control named to.
struct FocusShortcutCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* from;
    const char* to;
};

TEST_F(FormTest, FunctionKeysMoveTheFocusWhateverTheModifiers)
{
    AppendIDRun(form->QData, "1", 1, 2); // F5 needs a row to show its column
    // Each function key gives the same target with Shift, Ctrl or Alt+Shift as with no modifier,
    // and F1 leaves the focus where it was.
    const FocusShortcutCase cases[] = {
        {Qt::Key_F2, Qt::NoModifier, "txtStartID", "txtBarcode"},
        {Qt::Key_F2, Qt::ShiftModifier, "txtStartID", "txtBarcode"},
        {Qt::Key_F2, Qt::ControlModifier, "RzEdit1", "txtBarcode"},
        {Qt::Key_F3, Qt::NoModifier, "txtBarcode", "txtStartID"},
        {Qt::Key_F3, Qt::AltModifier | Qt::ShiftModifier, "txtNumID", "txtStartID"},
        {Qt::Key_F5, Qt::NoModifier, "txtBarcode", "cxGrid1"},
        {Qt::Key_F5, Qt::ControlModifier, "txtIncValue", "cxGrid1"},
        {Qt::Key_F1, Qt::NoModifier, "txtBarcode", "txtBarcode"},
    };
    for (const auto& c : cases) {
        // Every from name must exist, because findChild returns null for an unknown name and
        // setFocus is called on the result directly.
        form->findChild<QWidget*>(c.from)->setFocus();
        press(c.key, c.modifiers);
        // The failure message names the key with its modifiers, for example Ctrl+F5, by combining
        // key and modifier values into one QKeySequence.
        EXPECT_EQ(focusedName(), c.to) << "key " << QKeySequence(c.key | c.modifiers).toString().toStdString();
        if (c.key == Qt::Key_F5) {
            // F5 must also put the grid's current cell in its first editable column; the print
            // tests expect this to be column 2.
            EXPECT_EQ(form->cxGrid1->currentIndex().column(), SlideTableModel::firstEditableColumn);
        }
    }
}

// One row of the click table; clicked names the single button expected to fire.
struct ClickShortcutCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* clicked; // nullptr: no button
};

TEST_F(FormTest, LetterShortcutsClickTheirButtonWhenCtrlIsHeld)
{
    // The commands are wired elsewhere; here only the click matters, so the buttons are enabled to be seen.
    const char* buttons[] = {"btnPrint", "btnPrintBarcode", "btnExcel", "RzBitBtn2"};
    // One spy per name in buttons, in the same order, so spies[i] counts the clicks of buttons[i];
    // unique_ptr is used because QSignalSpy is a QObject and cannot be copied.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : buttons) {
        auto* button = form->findChild<QAbstractButton*>(name);
        button->setEnabled(true);
        spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }
    // Ctrl must be held, but extra Shift or Alt is allowed; without Ctrl, or for F1, no button
    // fires. RzBitBtn2 is watched although no row names it, so every row also checks that it stays
    // unclicked.
    const ClickShortcutCase cases[] = {
        {Qt::Key_P, Qt::ControlModifier, "btnPrint"},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "btnPrint"},
        {Qt::Key_B, Qt::ControlModifier, "btnPrintBarcode"},
        {Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, "btnPrintBarcode"},
        {Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, "btnPrintBarcode"},
        {Qt::Key_E, Qt::ControlModifier, "btnExcel"},
        {Qt::Key_P, Qt::NoModifier, nullptr},
        {Qt::Key_B, Qt::ShiftModifier, nullptr},
        {Qt::Key_E, Qt::AltModifier, nullptr},
        {Qt::Key_F1, Qt::NoModifier, nullptr},
    };
    for (const auto& c : cases) {
        // Each row starts from RzEdit1, an edit without a filter, so the letter would be accepted
        // as text if the shortcut did not take it.
        form->RzEdit1->setFocus();
        press(c.key, c.modifiers);
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            // For the Ctrl+B rows only buttons[1], btnPrintBarcode, must count 1 and the other
            // three 0; a null clicked gives 0 for all four.
            const bool expected = c.clicked && std::string_view(c.clicked) == buttons[i];
            EXPECT_EQ(spies[i]->count(), expected ? 1 : 0)
                << QKeySequence(c.key | c.modifiers).toString().toStdString() << " " << buttons[i];
            // Clearing after each check keeps counts per row, so a click from one row cannot
            // satisfy the next.
            spies[i]->clear();
        }
    }
}

TEST_F(FormTest, AHandledKeyStillReachesTheControlThatHadTheFocus)
{
    KeyRecorder recorder;
    // The filter sees events before txtBarcode, which has the focus at start, so it catches the F3
    // even though the form then moves the focus to txtStartID.
    form->txtBarcode->installEventFilter(&recorder);
    press(Qt::Key_F3);
    EXPECT_EQ(focusedName(), "txtStartID");
    // Exactly one F3 and nothing else must arrive: the key is both acted on and delivered.
    EXPECT_EQ(recorder.keys, QList<int>{Qt::Key_F3});
}

TEST_F(FormTest, F12ShowsAndHidesBothModifyButtons)
{
    press(Qt::Key_F12);
    EXPECT_TRUE(form->btnModifyFormA->isVisible());
    EXPECT_TRUE(form->btnModifyFormB->isVisible());
    // The second press carries Shift, so a modified F12 must still act and bring both buttons back
    // to hidden.
    press(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(form->btnModifyFormA->isHidden());
    EXPECT_TRUE(form->btnModifyFormB->isHidden());
}

TEST_F(FormTest, EnterWalksFromTheBeginningIdToGenerateWithoutGenerating)
{
    form->txtStartID->setFocus();
    QStringList walk;
    for (int i = 0; i < 3; ++i) {
        // Return, keypad Enter, Return: both keys must move the focus.
        press(i == 1 ? Qt::Key_Enter : Qt::Key_Return);
        walk << focusedName();
    }
    // The third press lands on RzBitBtn5 without clicking it, so no record is generated.
    EXPECT_EQ(walk, QStringList({"txtIncValue", "txtNumID", "RzBitBtn5"}));
    EXPECT_TRUE(form->QData.isEmpty());
}

TEST_F(FormTest, EnterOnTheFocusedGenerateButtonGenerates)
{
    // Once the generate button itself has the focus, Return clicks it and one record appears.
    form->RzBitBtn5->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(form->QData.recordCount(), 1u);
}

// typed is sent as keystrokes; shown is the whole text the edit must hold afterwards.
struct FilterCase {
    QString typed;
    QString shown;
};

TEST_F(FormTest, RunAndBarcodeEditsTakeNoCharacterAboveNine)
{
    // Every character whose code is above the digit nine is dropped, so the minus, dot and space
    // pass while letters and the colon go. Example: 1a2:3 and a space keep 1, 2, 3 and the space.
    // The last row types 15 digits and keeps 11, the edits' maximum length.
    const FilterCase cases[] = {
        {"A", ""},
        {QString::fromUtf8("ก"), ""},
        {"-", "-"},
        {".", "."},
        {"1a2:3 ", "123 "},
        {QString::fromUtf8("12๓4"), "124"}, // a Thai digit is a Thai character too
        {"123456789012345", "12345678901"},
    };
    // Both the start-ID and the barcode edits must filter alike.
    for (QLineEdit* edit : {form->txtStartID, form->txtBarcode}) {
        for (const auto& c : cases) {
            enter(edit, c.typed);
            EXPECT_EQ(edit->text(), c.shown) << edit->objectName().toStdString() << " typed " << c.typed.toStdString();
        }
    }
    // Typing, even rejected letters, must not generate any record.
    EXPECT_TRUE(form->QData.isEmpty());
}

TEST_F(FormTest, PastedTextIsNotFilteredButKeepsTheMaximumLength)
{
    for (QLineEdit* edit : {form->txtStartID, form->txtBarcode}) {
        edit->setFocus();
        // Cleared so the 11-character cap counts from an empty edit.
        edit->clear();
        // Fourteen characters with letters, a minus and Thai letters; after Ctrl+V the first 11
        // are kept unfiltered, so the filter acts on typed keys only.
        QApplication::clipboard()->setText(QString::fromUtf8("12AB-กข3456789"));
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8("12AB-กข3456")) << edit->objectName().toStdString();
    }
}

TEST_F(FormTest, EditsWithoutAFilterTakeLetters)
{
    // Without a filter, letters of either case are kept as typed.
    enter(form->RzEdit1, "Pb");
    EXPECT_EQ(form->RzEdit1->text(), "Pb");
}
