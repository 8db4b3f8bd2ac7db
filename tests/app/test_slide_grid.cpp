/*
 * Drives the form's slide grid with simulated keys and mouse clicks, then checks both the focused
 * cell and the QData data set behind it. SetUp runs the shared form fixture first and then keeps
 * the form's grid, so every helper reads the current cell from that one view. Most tests begin
 * with startWithRecords, which fills QData with a run of IDs and puts the focus on the grid. F2
 * takes the focus away from the grid, as the later tests use it. Cells are compared as (row,
 * column) pairs using the column constants below.
 */
#include "app/slide_table_model.h"
#include "form_test.h"
#include "slides/id_run.h"

#include <QHeaderView>
#include <QToolTip>

using namespace kestrova;

namespace {

// Grid column indices: first name, last name and HN. Columns 0 (ID) and 1 (CRC) are the read-only
// ones, as the first test's table shows.
constexpr int name1 = 2, name2 = 3, hn = 6;

} // namespace

class GridTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Read only after FormTest::SetUp, because that is where the form and its grid are built.
        grid = form->cxGrid1;
    }

    // A run of `count` stored records with the focus on the first name of the first one.
    void startWithRecords(int count)
    {
        // Start "1", increment 1 gives IDs 00000000001, 00000000002 and so on. first() moves
        // QData's cursor back to record 0 so the grid opens on row 0, and F5 then brings the focus
        // to the grid.
        AppendIDRun(form->QData, "1", 1, count);
        form->QData.first();
        press(Qt::Key_F5);
    }

    QModelIndex current() const { return grid->currentIndex(); }
    // A pair, so that whole walks of cells can be compared with one EXPECT_EQ.
    std::pair<int, int> cell() const { return {current().row(), current().column()}; }

    void clickCell(int row, int column)
    {
        // visualRect is in viewport coordinates, so the row clicked must lie within the visible
        // part of the grid.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
    }

    SlideGrid* grid = nullptr;
};

TEST_F(GridTest, ShowsSevenColumnsWithTheirHeadersAndWidths)
{
    // Header text, pixel width and whether cells may be edited, in column order.
    const std::tuple<const char*, int, bool> columns[] = {
        {"ID", 155, false},         {"CRC", 38, false},     {"Firstname", 138, true}, {"Lastname", 159, true},
        {"Specimen No.", 94, true}, {"Specimen", 92, true}, {"HN", 128, true},
    };
    AppendIDRun(form->QData, "1", 1, 1);
    ASSERT_EQ(grid->model()->columnCount(), 7);
    for (int c = 0; c < 7; ++c) {
        const auto& [header, width, editable] = columns[c];
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), header);
        EXPECT_EQ(grid->columnWidth(c), width) << header;
        EXPECT_EQ(bool(grid->model()->index(0, c).flags() & Qt::ItemIsEditable), editable) << header;
    }
    // The ID shows as eleven zero-padded digits. The CRC column holds the three digits that the
    // batch text list appends to the same ID.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "00000000001");
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "082");
}

TEST_F(GridTest, TabAndEnterMoveAcrossTheEditableCellsAndOnToTheNextRow)
{
    startWithRecords(2);
    // The walk starts on (0, 2), the first editable cell. Tab and Return alternate, and both step
    // one editable cell to the right. From HN the next step wraps to the first name of row 1.
    std::vector<std::pair<int, int>> walk{cell()};
    for (int i = 0; i < 5; ++i) {
        press(i % 2 ? Qt::Key_Return : Qt::Key_Tab);
        walk.push_back(cell());
    }
    const std::vector<std::pair<int, int>> expected{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}};
    EXPECT_EQ(walk, expected);
    // Backtab from (1, name1) crosses the row boundary backwards to the HN cell of row 0.
    press(Qt::Key_Backtab);
    EXPECT_EQ(cell(), std::make_pair(0, hn));
}

TEST_F(GridTest, TabWhileTypingStoresTheCellAndMovesOneCell)
{
    startWithRecords(2);
    // End jumps to HN, and typing opens an editor there. Tab from the row's last cell commits the
    // text, posts record 0 (state Browse) and makes record 1 current.
    press(Qt::Key_End);
    type("HN1");
    press(Qt::Key_Tab);
    EXPECT_EQ(cell(), std::make_pair(1, name1));
    EXPECT_EQ(form->QData.record(0).get(Field::HN), "HN1");
    EXPECT_EQ(form->QData.current(), 1u);
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
}

TEST_F(GridTest, MovingPastTheLastRowAppendsNothing)
{
    startWithRecords(1);
    // Four Returns reach HN from the first name. The fifth and sixth stay on HN and add no row.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Return);
    EXPECT_EQ(cell(), std::make_pair(0, hn));
    // Down on the last row neither appends a record nor moves the focus out of the grid.
    press(Qt::Key_Down);
    EXPECT_EQ(form->QData.recordCount(), 1u);
    EXPECT_EQ(focusedName(), "cxGrid1");
    press(Qt::Key_Tab); // past the last cell the focus goes on to the next control
    EXPECT_EQ(form->QData.recordCount(), 1u);
    EXPECT_EQ(focusedName(), "btnExcel");
}

TEST_F(GridTest, IdAndCheckDigitsTakeNoFocus)
{
    startWithRecords(2);
    // A click on the ID column lands on the first-name cell of the same row, because the read-only
    // columns never take focus.
    clickCell(1, 0);
    EXPECT_EQ(cell(), std::make_pair(1, name1));
    // Left and Home from the first name also stop there rather than reaching column 0 or 1.
    press(Qt::Key_Left);
    press(Qt::Key_Home);
    EXPECT_EQ(current().column(), name1);
}

TEST_F(GridTest, TypedTextIsStoredThroughTheEditState)
{
    startWithRecords(2);
    type("Somchai");
    // Return stores the text into record 0 but keeps QData in Edit while the focus stays on the
    // same row.
    press(Qt::Key_Return);
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "Somchai");
    EXPECT_EQ(form->QData.state(), DataSetState::Edit);
    EXPECT_EQ(cell(), std::make_pair(0, name2));
    press(Qt::Key_Down); // another row stores the record
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(form->QData.current(), 1u);
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "Somchai");
}

TEST_F(GridTest, ThaiTextIsStoredInCodePage874)
{
    startWithRecords(1);
    type(QString::fromUtf8("สมชาย"));
    press(Qt::Key_Tab);
    type(QString::fromUtf8("ใจดี"));
    press(Qt::Key_Return);
    // Each field holds single-byte code page 874 bytes, while the model converts them back to the
    // original Unicode text for display.
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "\xCA\xC1\xAA\xD2\xC2");
    EXPECT_EQ(form->QData.record(0).get(Field::NAME2), "\xE3\xA8\xB4\xD5");
    EXPECT_EQ(grid->model()->index(0, name1).data().toString(), QString::fromUtf8("สมชาย"));
}

TEST_F(GridTest, ACharacterCodePage874CannotHoldIsRefusedWithItsReason)
{
    startWithRecords(1);
    // Neither the CJK character nor é fits code page 874, so only "A" reaches the editor. The
    // tooltip is checked only for é.
    type(QString::fromUtf8("A中é"));
    auto* editor = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "A");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("é"))) << QToolTip::text().toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "A");
}

TEST_F(GridTest, CellsTakeNoMoreCharactersThanTheirField)
{
    startWithRecords(1);
    press(Qt::Key_End);
    // 25 digits are typed into HN, and the 20 kept show the field's length as the editor's limit.
    type(QString(25, u'9'));
    press(Qt::Key_Return);
    EXPECT_EQ(form->QData.record(0).get(Field::HN), std::string(20, '9'));
}

TEST_F(GridTest, VisitingACellWithoutTypingChangesNothing)
{
    startWithRecords(2);
    // A double-click opens the editor on the current cell. Pressing Return with no text typed must
    // not put QData into Edit.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(current()).center());
    press(Qt::Key_Return);
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
}

TEST_F(GridTest, InsertAddsARecordAtTheFocusedRowOnItsFirstName)
{
    startWithRecords(3);
    // The click places the focus on row 1 in the HN column. Insert then opens a blank record at
    // index 1, pushes the old record 1 down to index 2 and moves the focus to the first-name
    // column.
    clickCell(1, hn);
    press(Qt::Key_Insert);
    EXPECT_EQ(form->QData.recordCount(), 4u);
    EXPECT_EQ(form->QData.state(), DataSetState::Insert);
    EXPECT_EQ(cell(), std::make_pair(1, name1));
    EXPECT_EQ(form->QData.record(1).get(Field::ID), "");
    EXPECT_EQ(form->QData.record(2).get(Field::ID), "00000000002");
}

TEST_F(GridTest, AnInsertedRecordLeftUnchangedIsDroppedWhenTheFocusLeaves)
{
    startWithRecords(2);
    press(Qt::Key_Insert);
    // The focus leaves a blank inserted record, so both QData and the model drop back to two rows.
    press(Qt::Key_F2);
    EXPECT_EQ(form->QData.recordCount(), 2u);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);

    // F5 returns to row 0, so the second insert lands at index 0. This is why "Ann" is read from
    // record 0.
    press(Qt::Key_F5);
    press(Qt::Key_Insert);
    type("Ann");
    press(Qt::Key_F2); // focus leaves while typing: the text is kept with its record
    EXPECT_EQ(form->QData.recordCount(), 3u);
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "Ann");
}

TEST_F(GridTest, MovingOffAnUnchangedInsertedRecordDropsItAndLandsOnTheChosenRecord)
{
    startWithRecords(4);
    clickCell(1, name1);
    press(Qt::Key_Insert);
    // The insert shifted every later row down by one. Leaving the blank record drops it, so this
    // record ends at index 2 in both QData and the grid.
    clickCell(3, name1); // the record that was row 2 before the insert
    EXPECT_EQ(form->QData.recordCount(), 4u);
    EXPECT_EQ(form->QData.current(), 2u);
    EXPECT_EQ(current().row(), 2);
    EXPECT_EQ(form->QData.record(2).get(Field::ID), "00000000003");
}

TEST_F(GridTest, TheFocusLeavingDoesNotDropARunsPendingRecord)
{
    // Uses the fixture's generate helper. Its two records are counted after the focus has moved
    // away from the grid.
    generate("1", "1", "2");
    press(Qt::Key_F2);
    EXPECT_EQ(form->QData.recordCount(), 2u);
}

TEST_F(GridTest, CtrlDeleteDeletesTheFocusedRecordOnlyWhenConfirmed)
{
    startWithRecords(2);
    // Answers are consumed in order: the first question is refused and the second is confirmed.
    // Both questions are recorded.
    testServices().answers = {false, true};
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(form->QData.recordCount(), 2u);
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(testServices().questions, QStringList({"Delete record?", "Delete record?"}));
    // Only the second ID remains, so the focused row 0 was the one deleted.
    EXPECT_EQ(column(Field::ID), std::vector<std::string>{"00000000002"});
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST_F(GridTest, AMillionRecordsAreShownWithoutCopies)
{
    AppendIDRun(form->QData, "1", 1, 1'000'000);
    EXPECT_EQ(grid->model()->rowCount(), 1'000'000);
    // Without a call to first(), the cursor stays on the last record appended.
    EXPECT_EQ(current().row(), 999'999);
    // Fixed row heights mean the header never measures rows one by one.
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid->model()->index(999'999, 0).data().toString(), "00001000000");
}
