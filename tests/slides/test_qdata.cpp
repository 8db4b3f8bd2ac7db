/*
 * Checks QData, a table of fixed fields with a cursor and a Browse, Edit or Insert state, through
 * its public calls alone. Assigning ID derives CRC, ID1 and ID2 from it, every field is cut to its
 * width, and assigning outside edit or insert mode throws EDatabaseError. A pending record is
 * settled by the next append or move: it is posted when a field was set and dropped when
 * untouched. Observers added with addObserver get one change per edit, or one summary for a whole
 * BulkUpdate.
 */
#include "common/errors.h"
#include "common/text.h"
#include "recording_observer.h"
#include "slides/check_digits.h"
#include "slides/id_run.h"
#include "slides/qdata.h"

#include <gtest/gtest.h>

using namespace kestrova;

// One ID assignment: the text passed to setField and the four fields it should leave stored.
struct DerivationCase {
    std::string_view assigned;
    std::string_view id, crc, id1, id2;
};

TEST(QData, AssigningIdDerivesCheckDigitsAndHalves)
{
    // ID1 and ID2 split ID followed by CRC after seven characters: "12345" gets CRC "145", so
    // "12345145" splits into "1234514" and "5". An empty ID still gets "000", and a twelfth digit
    // is cut before the check digits are taken.
    const DerivationCase cases[] = {
        {"12345678901", "12345678901", "228", "1234567", "8901228"},
        {"00000000000", "00000000000", "119", "0000000", "0000119"},
        {"00000000001", "00000000001", "082", "0000000", "0001082"},
        {"1234567", "1234567", "057", "1234567", "057"},
        {"12345", "12345", "145", "1234514", "5"},
        {"", "", "000", "000", ""},
        {"123456789012", "12345678901", "228", "1234567", "8901228"},
    };
    for (const auto& c : cases) {
        // A fresh table per case, so each derivation starts from an empty pending record.
        QData table;
        table.append();
        table.setField(Field::ID, c.assigned);
        EXPECT_EQ(table.field(Field::ID), c.id) << c.assigned;
        EXPECT_EQ(table.field(Field::CRC), c.crc) << c.assigned;
        EXPECT_EQ(table.field(Field::ID1), c.id1) << c.assigned;
        EXPECT_EQ(table.field(Field::ID2), c.id2) << c.assigned;
    }
}

// Editing earlier records moves them within the table's storage as it grows; an ID copied from another
// record of the same table still derives from the text that was passed.
TEST(QData, AnIdViewingTheTableItselfIsAssignedWhole)
{
    QData table;
    // 3000 records make the storage grow and move while the loop below passes views into it back
    // to setField.
    AppendIDRun(table, "00000000001", 1, 3000);
    table.PostPendingEdit();
    for (std::size_t row = 0; row < 3000; ++row) {
        table.moveTo(row);
        table.edit();
        table.setField(Field::ID, table.record((row + 1) % 3000).get(Field::ID));
        // NAME1 takes ID1 of the record just changed, which is the first seven digits of its new
        // eleven-digit ID, e.g. "0000000" for "00000000002".
        table.setField(Field::NAME1, table.record(row).get(Field::ID1));
        table.post();
    }
    for (std::size_t row = 0; row < 3000; ++row) {
        // Each record took its successor's ID; the last one took the first record's new ID.
        const std::string id = PadLeft(std::to_string(row + 1 < 3000 ? row + 2 : 2), '0', 11);
        ASSERT_EQ(table.record(row).get(Field::ID), id) << row;
        ASSERT_EQ(table.record(row).get(Field::CRC), CheckDigits(id)) << row;
        ASSERT_EQ(table.record(row).get(Field::NAME1), id.substr(0, 7)) << row;
    }
}

TEST(QData, FieldsAreCutToTheirWidths)
{
    QData table;
    table.append();
    // NAME1 keeps 50 characters and HN keeps 20; a field never set reads as empty.
    table.setField(Field::NAME1, std::string(60, 'n'));
    table.setField(Field::HN, std::string(25, 'h'));
    EXPECT_EQ(table.field(Field::NAME1), std::string(50, 'n'));
    EXPECT_EQ(table.field(Field::HN), std::string(20, 'h'));
    EXPECT_EQ(table.field(Field::REFNO), "");
}

TEST(QData, AssigningInBrowseIsRefused)
{
    QData table;
    table.append();
    table.post();
    try {
        table.setField(Field::NAME1, "x");
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_STREQ(error.what(), "Dataset not in edit or insert mode");
    }
    // post in Browse throws too, so a second post is an error rather than a no-op.
    EXPECT_THROW(table.post(), EDatabaseError);
}

TEST(QData, SettlingPostsAssignedRecordsAndDropsUntouchedOnes)
{
    QData table;
    table.append();
    table.setField(Field::ID, "1");
    table.append(); // posts the first, leaves an untouched second pending
    // Two records: the first posted, the second still pending in Insert with no field set.
    EXPECT_EQ(table.recordCount(), 2u);
    table.append(); // drops the untouched one
    EXPECT_EQ(table.recordCount(), 2u);
    table.first(); // drops the untouched one again
    EXPECT_EQ(table.recordCount(), 1u);
    // After first the table is in Browse on the only record left, which kept its ID.
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(table.field(Field::ID), "1");
}

TEST(QData, EditIsPostedOrCancelled)
{
    QData table;
    table.append();
    table.setField(Field::NAME1, "old");
    table.post();
    table.edit();
    table.setField(Field::NAME1, "new");
    // cancel brings back the values held before edit.
    table.cancel();
    EXPECT_EQ(table.field(Field::NAME1), "old");
    table.edit();
    table.setField(Field::NAME1, "new");
    table.PostPendingEdit();
    // Unlike post, PostPendingEdit does nothing when no edit is pending, as the last call shows.
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(table.field(Field::NAME1), "new");
    table.PostPendingEdit(); // in browse: nothing
}

TEST(QData, WalkingFromFirstToEof)
{
    QData table;
    table.first();
    EXPECT_TRUE(table.eof()) << "an empty table is at its end at once";
    for (const char* id : {"1", "2", "3"}) {
        table.append();
        table.setField(Field::ID, id);
    }
    std::string seen;
    // Setting the third ID was never posted; first settles it before the walk starts.
    for (table.first(); !table.eof(); table.next())
        seen += table.field(Field::ID);
    EXPECT_EQ(seen, "123");
    // next past the end sets eof without moving the cursor off record 2.
    EXPECT_EQ(table.current(), 2u) << "the cursor stays on the last record";
}

TEST(QData, DeleteCurrentDiscardsAPendingInsertAndDeletesOtherwise)
{
    QData table;
    for (const char* id : {"1", "2"}) {
        table.append();
        table.setField(Field::ID, id);
    }
    table.deleteCurrent(); // the pending "2" is discarded
    ASSERT_EQ(table.recordCount(), 1u);
    EXPECT_EQ(table.field(Field::ID), "1");
    table.edit();
    table.setField(Field::NAME1, "lost");
    // Deleting a record in Edit drops its unposted NAME1 with it and leaves the table in Browse.
    table.deleteCurrent();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.state(), DataSetState::Browse);
    table.deleteCurrent(); // nothing to delete
}

TEST(QData, InsertGoesAtTheCurrentRowAndEmptyRemovesEverything)
{
    QData table;
    for (const char* id : {"1", "2"}) {
        table.append();
        table.setField(Field::ID, id);
    }
    table.first();
    // insert puts a pending record at row 0, before the current one; the next first posts it
    // because ID was set.
    table.insert();
    table.setField(Field::ID, "0");
    table.first();
    ASSERT_EQ(table.recordCount(), 3u);
    EXPECT_EQ(table.record(0).get(Field::ID), "0");
    EXPECT_EQ(table.record(1).get(Field::ID), "1");
    table.append();
    table.setField(Field::ID, "pending");
    // empty also discards the pending record, and current() has no value afterwards.
    table.empty();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_FALSE(table.current());
}

TEST(QData, BulkUpdatesReportOneSummary)
{
    QData table;
    RecordingObserver observer;
    table.addObserver(&observer);
    table.append();
    table.setField(Field::ID, "1");
    // Clear the notices of the first record so that only the bulk block is counted.
    observer.changes.clear();
    {
        // While bulk lives, notices are held; when it goes, the five appends are reported as one
        // Inserted change from row 1 with count 5.
        QData::BulkUpdate bulk(table);
        for (int i = 0; i < 5; ++i) {
            table.append();
            table.setField(Field::ID, "x");
        }
    }
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].kind, TableChange::Kind::Inserted);
    EXPECT_EQ(observer.changes[0].first, 1u);
    EXPECT_EQ(observer.changes[0].count, 5u);
    {
        QData::BulkUpdate bulk(table);
        // Emptying inside a bulk block is reported as one Reset.
        table.empty();
    }
    ASSERT_EQ(observer.changes.size(), 2u);
    EXPECT_EQ(observer.changes[1].kind, TableChange::Kind::Reset);
    table.removeObserver(&observer);
}
