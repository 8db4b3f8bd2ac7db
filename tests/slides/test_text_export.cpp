/*
 * Tests ExportTextList, which writes one line per record holding ID followed by CRC, each line
 * ended with CR LF. Before writing, the export settles the pending record as first does, and it
 * leaves the cursor on the last record at eof. A target that cannot be opened raises EInOutError
 * before the table is touched. The progress callback is called every 16384 records, and an
 * exception thrown from it leaves the earlier file in place. The plain ID import reads a written
 * list back.
 */
#include "tests/common/temp_dir.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "common/files.h"
#include "slides/list_import.h"
#include "slides/qdata.h"
#include "slides/text_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

using namespace kestrova;

namespace {

// A record as the operator leaves it: the ID when there is one, a name when given; it stays pending.
struct Row {
    // Left unset, ID is never assigned, so CRC stays empty; an empty string is still an assignment
    // and derives "000".
    std::optional<std::string> id;
    std::string name1 = {};
};

// Each record stays pending until the next append, which posts it when a field was set; the last
// one is still in Insert when this returns.
void appendRows(QData& table, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        table.append();
        if (row.id)
            table.setField(Field::ID, *row.id);
        if (!row.name1.empty())
            table.setField(Field::NAME1, row.name1);
    }
}

} // namespace

struct TextListCase {
    std::string_view what;
    std::vector<Row> rows;
    std::string bytes;
};

TEST(ExportTextList, WritesIdAndCheckDigitsPerLineWithCrLf)
{
    // Each line is ID then CRC: "12345" gives "12345145". A record whose ID was never set gives an
    // empty line, while an assigned empty ID gives "000".
    const TextListCase cases[] = {
        {"empty table", {}, ""},
        {"two complete IDs", {{"00000000001"}, {"12345678901"}}, "00000000001082\r\n12345678901228\r\n"},
        {"a short ID", {{"12345"}}, "12345145\r\n"},
        {"an empty ID", {{""}}, "000\r\n"},
        {"no ID at all", {{std::nullopt, "Name"}}, "\r\n"},
        {"Thai names stay out", {{"00000000001", utf8ToCp874("สมชาย")}}, "00000000001082\r\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // An existing file is replaced without a question.
        const std::string file = dir.write("list.TXT", "old content that must go\r\n");
        QData table;
        appendRows(table, c.rows);
        ExportTextList(table, file);
        EXPECT_EQ(readWholeFile(file), c.bytes) << c.what;
    }
}

TEST(ExportTextList, SettlesThePendingRecordAndEndsOnTheLastRecord)
{
    TempDir dir;
    QData table;
    appendRows(table, {{"00000000001"}, {"12345678901"}});
    table.append(); // untouched: dropped by the export's move to the first record
    ExportTextList(table, dir.file("list.TXT"));
    EXPECT_EQ(readWholeFile(dir.file("list.TXT")), "00000000001082\r\n12345678901228\r\n");
    EXPECT_EQ(table.recordCount(), 2u);
    EXPECT_EQ(table.state(), DataSetState::Browse);
    // The export ends with the cursor on the last record and eof set, as a walk from first does.
    EXPECT_EQ(table.current(), std::optional<std::size_t>(1));
    EXPECT_TRUE(table.eof());

    // A record being edited is stored first and exported with the edited values.
    table.moveTo(0);
    table.edit();
    // "00000000002" derives CRC "061", which the second export must write on the first line.
    table.setField(Field::ID, "00000000002");
    ExportTextList(table, dir.file("list.TXT"));
    EXPECT_EQ(readWholeFile(dir.file("list.TXT")), "00000000002061\r\n12345678901228\r\n");
    EXPECT_EQ(table.record(0).get(Field::ID), "00000000002");
}

struct RefusedTargetCase {
    std::string_view what;
    std::string name;
    std::string message;
};

TEST(ExportTextList, AFileThatCannotBeCreatedIsRefusedBeforeTheTableIsTouched)
{
    TempDir dir;
    const std::string readOnly = dir.write("read-only.TXT", "keep me");
    // Only the owner may read it, so opening it for writing fails.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    std::filesystem::create_directory(dir.file("folder"));
    const RefusedTargetCase cases[] = {
        {"read-only file", readOnly, "File access denied"},
        {"missing directory", dir.file("missing/list.TXT"), "Path not found"},
        {"a directory", dir.file("folder"), "File access denied: the name is a directory"},
    };
    for (const auto& c : cases) {
        QData table;
        appendRows(table, {{"00000000001"}});
        try {
            ExportTextList(table, c.name);
            ADD_FAILURE() << c.what << " was written";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
        // A settle would have posted the pending record, so Insert shows the error came before the
        // table was touched.
        EXPECT_EQ(table.state(), DataSetState::Insert) << c.what << ": the pending record is not settled";
    }
    EXPECT_EQ(readWholeFile(readOnly), "keep me");
}

TEST(ExportTextList, AFullDiskIsAnInputOutputError)
{
    // Writes to /dev/full fail for lack of space, which the export reports as "Disk full".
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    QData table;
    appendRows(table, {{"00000000001"}});
    try {
        ExportTextList(table, "/dev/full");
        ADD_FAILURE() << "writing to a full disk succeeded";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
}

TEST(ExportTextList, ThePlainImportReadsTheListBack)
{
    TempDir dir;
    QData table;
    appendRows(table, {{"00000000001"}, {"12345"}});
    ExportTextList(table, dir.file("list.TXT"));
    QData readBack;
    ImportIDFile(readBack, dir.file("list.TXT"));
    ASSERT_EQ(readBack.recordCount(), 2u);
    // The eleven-digit line comes back split into ID and CRC.
    EXPECT_EQ(readBack.record(0).get(Field::ID), "00000000001");
    EXPECT_EQ(readBack.record(0).get(Field::CRC), "082");
    // A short ID comes back with its check digits appended to it.
    EXPECT_EQ(readBack.record(1).get(Field::ID), "12345145");
}

TEST(ExportTextList, ReportsProgressInRecords)
{
    TempDir dir;
    QData table;
    for (int i = 0; i < 40000; ++i)
        appendRows(table, {{"00000000001"}});
    std::vector<std::uint64_t> done;
    // total is the record count; records is the number written so far.
    ExportTextList(table, dir.file("list.TXT"), [&](std::uint64_t records, std::uint64_t total) {
        EXPECT_EQ(total, 40000u);
        done.push_back(records);
    });
    // Called after each 16384 records, so 40000 gives 16384 and 32768 and no call at the end.
    EXPECT_EQ(done, (std::vector<std::uint64_t>{16384, 32768}));
}

TEST(ExportTextList, AnInterruptedExportLeavesTheEarlierListAndNoTemporary)
{
    TempDir dir;
    const std::string list = dir.write("list.TXT", "the earlier list\r\n");
    QData table;
    for (int i = 0; i < 40000; ++i)
        appendRows(table, {{"00000000001"}});
    const auto interrupt = [](std::uint64_t, std::uint64_t) { throw std::runtime_error("stopped"); };
    // The callback throws at 16384 records, partway through the list.
    EXPECT_THROW(ExportTextList(table, list, interrupt), std::runtime_error);
    EXPECT_EQ(readWholeFile(list), "the earlier list\r\n");
    // Only the earlier list remains in the directory, so no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(list).parent_path()),
                            std::filesystem::directory_iterator{}),
              1);
}
