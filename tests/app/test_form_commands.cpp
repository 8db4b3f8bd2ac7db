/*
 * Drives the main window through its buttons and keys and checks the list it builds: a run
 * generated from the three edits, a scanned ID appended on Enter, clearing, deleting rows, and an
 * error that escapes an event handler. Each fixture test starts from a fresh window with the
 * dialog doubles reset, so the errors and questions it checks are its own.
 */
#include "common/errors.h"
#include "form_test.h"
#include "slides/id_run.h"

using namespace kestrova;

using Ids = std::vector<std::string>;

TEST_F(FormTest, GenerateAppendsTheRunOfTheThreeEditsAndFocusesItsLastRecord)
{
    generate("12345678901", "1", "3");
    EXPECT_EQ(column(Field::ID), Ids({"12345678901", "12345678902", "12345678903"}));
    EXPECT_EQ(column(Field::CRC), Ids({"228", "139", "174"}));
    EXPECT_EQ(focusedName(), "cxGrid1");
    EXPECT_EQ(form->cxGrid1->currentIndex().row(), 2);
    EXPECT_EQ(form->cxGrid1->currentIndex().column(), 2); // a new record is focused on its first name
    EXPECT_EQ(form->QData.state(), DataSetState::Insert);
    // The edits stay as they were, so a second click appends the same run again.
    EXPECT_EQ(form->txtStartID->text(), "12345678901");
    // The second click appends three more records, so the count is 6 and record 3 starts the
    // repeated run.
    click("RzBitBtn5");
    EXPECT_EQ(form->QData.recordCount(), 6u);
    EXPECT_EQ(form->QData.record(3).get(Field::ID), "12345678901");
}

TEST_F(FormTest, GenerateReadsTheIncrementAndTheCountAsTyped)
{
    // The ID is padded with zeros to 11 digits, and the increment of 10 gives 00000000010 as the
    // second record.
    generate("0", "10", "2");
    EXPECT_EQ(column(Field::ID), Ids({"00000000000", "00000000010"}));
    // The dash is dropped from "12-34", so the digits 1234 are read and padded to 00000012034.
    generate("12-34", "1", "1");
    EXPECT_EQ(column(Field::ID).back(), "00000012034");
}

TEST_F(FormTest, GenerateWithNoCountAppendsNothingAndStillFocusesTheGrid)
{
    generate("5", "1", "0");
    EXPECT_TRUE(form->QData.isEmpty());
    EXPECT_EQ(focusedName(), "cxGrid1");
}

TEST_F(FormTest, ARefusedRunShowsItsMessageAndChangesNothing)
{
    generate("1", "1", "1");
    // Starting at 99999999998, three steps would reach 100000000000, which is one digit too many.
    // The whole run is refused, so not even the two IDs that would fit are added.
    generate("99999999998", "1", "3");
    EXPECT_EQ(testServices().errors, QStringList{"This run would reach the ID 100000000000, above the highest ID "
                                                 "99999999999. Nothing was added."});
    EXPECT_EQ(column(Field::ID), Ids{"00000000001"});
    EXPECT_EQ(focusedName(), "RzBitBtn5"); // the command stopped before focusing the grid
    // The window goes on working.
    generate("99999999998", "1", "2");
    EXPECT_EQ(column(Field::ID), Ids({"00000000001", "99999999998", "99999999999"}));
}

TEST_F(FormTest, EnterInTheBarcodeEditAppendsTheScannedIdAndEmptiesTheEdit)
{
    // The barcode edit has the focus when the window opens, so the typed digits go there.
    type("12345");
    press(Qt::Key_Return);
    EXPECT_EQ(column(Field::ID), Ids{"00000012345"});
    EXPECT_EQ(column(Field::CRC), Ids{"167"});
    EXPECT_EQ(form->txtBarcode->text(), "");
    EXPECT_EQ(focusedName(), "txtBarcode");

    press(Qt::Key_Enter, Qt::ShiftModifier); // an empty edit gives the ID of zeros
    EXPECT_EQ(column(Field::ID), Ids({"00000012345", "00000000000"}));
    EXPECT_EQ(column(Field::CRC), Ids({"167", "119"}));
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 2);
}

TEST_F(FormTest, OtherKeysInTheBarcodeEditAppendNothing)
{
    type("123");
    // Neither Tab, F2 nor Space appends the typed ID.
    press(Qt::Key_Tab);
    press(Qt::Key_F2);
    press(Qt::Key_Space);
    EXPECT_TRUE(form->QData.isEmpty());
}

TEST_F(FormTest, ClearAllRemovesEveryRecordThePendingOneToo)
{
    click("btnClearAll"); // an empty list: nothing to do
    EXPECT_TRUE(form->QData.isEmpty());
    generate("1", "1", "3");
    click("btnClearAll");
    EXPECT_TRUE(form->QData.isEmpty());
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 0);
    // Clearing asks no confirmation question.
    EXPECT_TRUE(testServices().questions.isEmpty());
}

TEST_F(FormTest, DeleteRowDiscardsThePendingRecordOfARunThenDeletesTheCurrentOne)
{
    click("RzBitBtn6"); // an empty list: nothing to do
    generate("1", "1", "3");
    // The first click only discards the pending third record of the run; the stored records 1 and
    // 2 stay.
    click("RzBitBtn6");
    EXPECT_EQ(column(Field::ID), Ids({"00000000001", "00000000002"}));
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 2);
    EXPECT_EQ(form->cxGrid1->currentIndex().row(), 1);

    // A click on row 0, column 2 makes the first record current, so the next delete removes
    // 00000000001.
    QTest::mouseClick(form->cxGrid1->viewport(), Qt::LeftButton, {},
                      form->cxGrid1->visualRect(form->cxGrid1->model()->index(0, 2)).center());
    click("RzBitBtn6");
    EXPECT_EQ(column(Field::ID), Ids{"00000000002"});
    EXPECT_TRUE(testServices().questions.isEmpty());
}

namespace {

class FailingHandler : public QObject {
protected:
    // Every event sent to this object throws, so the application's event dispatch is what must
    // catch it.
    bool event(QEvent*) override { throw EInOutError("File not found"); }
};

} // namespace

TEST(KestrovaApplication, ShowsTheTextOfAnErrorThatEscapesAHandlerAndGoesOn)
{
    testServices().reset();
    FailingHandler handler;
    QEvent event(QEvent::User);
    // The message goes to the dialog doubles' error list, and the application goes on dispatching,
    // so the second event shows the same message again.
    QApplication::sendEvent(&handler, &event);
    QApplication::sendEvent(&handler, &event);
    EXPECT_EQ(testServices().errors, QStringList({"File not found", "File not found"}));
}
