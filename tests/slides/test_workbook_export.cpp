/*
 * Tests ExportWorkbook by writing workbooks into a temporary directory and reading them back
 * through Python scripts run with popen: one prints what openpyxl sees, the other each sheet's
 * rows from its XML. Every sheet starts with a caption row of the ten fields and carries the same
 * footer, and records continue on a new sheet once one holds recordsPerSheet. The pending record
 * is settled before writing. Failures and an exception from the progress callback leave no new
 * file behind and an existing one unchanged, which filesIn checks after each export.
 */
#include "tests/common/temp_dir.h"

#include "common/cp874.h"
#include "common/files.h"
#include "slides/id_run.h"
#include "slides/qdata.h"
#include "slides/workbook_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

// The caption row as read back: one starred caption per field, in the fields' column order,
// tab-separated.
const std::string captionRow = "*ID1\t*ID2\t*NAME1\t*NAME2\t*ID\t*CRC\t*REFNO\t*SPECIMENNO\t*SPECIMEN\t*HN\n";
// The reader's first lines for a one-sheet workbook: the sheet names, then the footer of the first
// sheet.
const std::string sheetAndFooter = "sheets=Sheet 1\nfooter=Page &P of &N\n";

// What one of the Python readers prints about the workbook.
std::string runReader(const char* script, const std::string& path)
{
    // The path goes in single quotes so that spaces in the temporary directory's name reach the
    // script as one argument.
    const std::string command = std::string(KESTROVA_PYTHON3) + " " + script + " '" + path + "'";
    std::string out;
    int status = -1;
    {
        // pclose runs in the unique_ptr's deleter at the end of this block, so status holds the
        // exit status before it is checked below; if popen fails the pipe is null, nothing is read
        // and status stays -1.
        const auto close = [&status](std::FILE* pipe) { status = pclose(pipe); };
        std::unique_ptr<std::FILE, decltype(close)> pipe(popen(command.c_str(), "r"), close);
        std::array<char, 4096> buffer{};
        std::size_t n;
        while (pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
            out.append(buffer.data(), n);
    }
    // WIFEXITED and WEXITSTATUS decode the wait status from pclose; a script that fails or cannot
    // import openpyxl fails the test here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " failed; is python3-openpyxl installed?";
    return out;
}

// What openpyxl sees in the workbook (see read_workbook.py).
std::string readWorkbook(const std::string& path)
{
    return runReader(KESTROVA_READ_WORKBOOK, path);
}

// Each sheet's dimension, row count, first record and last row, from its XML (see sheet_rows.py).
std::string readSheetRows(const std::string& path)
{
    return runReader(KESTROVA_SHEET_ROWS, path);
}

// Appends a record and sets the listed fields in order, leaving it pending for the next append or
// export to settle.
void appendRecord(QData& table, std::initializer_list<std::pair<Field, std::string>> fields)
{
    table.append();
    for (const auto& [field, text] : fields)
        table.setField(field, text);
}

// All entries of the directory, sorted so that comparisons do not depend on the order it lists
// them in.
std::vector<std::string> filesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.file("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ExportWorkbook, OneSheetWithBoldCaptionsFooterAndEveryFieldAsStored)
{
    TempDir dir;
    QData table;
    appendRecord(table, {{Field::ID, "00000000001"},
                         {Field::NAME1, utf8ToCp874("สมชาย")},
                         {Field::NAME2, utf8ToCp874("ใจดี")},
                         {Field::SPECIMENNO, "66-12345"},
                         {Field::SPECIMEN, utf8ToCp874("ชิ้นเนื้อ")},
                         {Field::HN, "HN0001"}});
    appendRecord(table, {{Field::ID, "12345"}});
    appendRecord(table, {{Field::ID, "00000000002"}, {Field::REFNO, "R7"}}); // left pending: stored first
    table.append();                                                          // untouched: dropped
    ExportWorkbook(table, dir.file("list.XLSX"));

    // "12345" with CRC "145" gives ID1 "1234514" and ID2 "5", as in the table's own derivation;
    // fields stored with utf8ToCp874 read back as the original UTF-8 text.
    EXPECT_EQ(readWorkbook(dir.file("list.XLSX")),
              sheetAndFooter + captionRow +
                  "0000000\t0001082\tสมชาย\tใจดี\t00000000001\t082\t\t66-12345\tชิ้นเนื้อ\tHN0001\n"
                  "1234514\t5\t\t\t12345\t145\t\t\t\t\n"
                  "0000000\t0002061\t\t\t00000000002\t061\tR7\t\t\t\n");
    EXPECT_EQ(table.recordCount(), 3u);
    EXPECT_EQ(table.state(), DataSetState::Browse);
    // Unlike ExportTextList, this export leaves the cursor on the first record.
    EXPECT_EQ(table.current(), std::optional<std::size_t>(0));
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"list.XLSX"}) << "no temporary file may stay behind";
}

TEST(ExportWorkbook, MarkupBlanksAndControlCharactersReadBackAsStored)
{
    TempDir dir;
    QData table;
    // ID " 1" derives CRC "177"; with only five characters ID1 takes " 1177" whole and ID2 stays
    // empty.
    appendRecord(table, {{Field::ID, " 1"},
                         {Field::NAME1, " a&b<c>\"d' "},
                         {Field::NAME2, "x\x01y\x1Fz\tw"},
                         {Field::REFNO, std::string("cut\0here", 8)}, // a cell's text ends at a NUL byte
                         {Field::HN, std::string("\0gone", 5)}});
    ExportWorkbook(table, dir.file("list.xlsx"));

    // Excel turns the escapes _xHHHH_ back into the control characters; openpyxl shows them as they are.
    EXPECT_EQ(readWorkbook(dir.file("list.xlsx")),
              sheetAndFooter + captionRow + " 1177\t\t a&b<c>\"d' \tx_x0001_y_x001F_z\tw\t 1\t177\tcut\t\t\t\n");
}

TEST(ExportWorkbook, AnEmptyTableGivesTheCaptionRowOnly)
{
    TempDir dir;
    QData table;
    ExportWorkbook(table, dir.file("empty.XLSX"));
    // Without records the single sheet holds only its caption row.
    EXPECT_EQ(readWorkbook(dir.file("empty.XLSX")), sheetAndFooter + captionRow);
}

TEST(ExportWorkbook, CreatesAMissingDirectoryAndReplacesAnExistingWorkbook)
{
    TempDir dir;
    QData table;
    appendRecord(table, {{Field::ID, "12345678901"}});
    const std::string file = dir.file("new/deeper/list.XLSX");
    ExportWorkbook(table, file);
    // Narrowed to owner read and write; the second export must keep exactly these.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    appendRecord(table, {{Field::ID, "00000000001"}});
    // The table now holds both records, and both must replace the one-record workbook.
    ExportWorkbook(table, file);
    EXPECT_EQ(readWorkbook(file), sheetAndFooter + captionRow +
                                      "1234567\t8901228\t\t\t12345678901\t228\t\t\t\t\n"
                                      "0000000\t0001082\t\t\t00000000001\t082\t\t\t\t\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "a replaced workbook keeps its permissions";
}

struct WorkbookFailureCase {
    std::string_view what;
    std::string name;
    std::string message;
};

TEST(ExportWorkbook, FailuresRaiseTheirTextAndWriteNothing)
{
    TempDir dir;
    const std::string readOnly = dir.write("read-only.XLSX", "keep me");
    fs::permissions(readOnly, fs::perms::owner_read);
    dir.write("plain-file", "");
    fs::create_directory(dir.file("folder"));
    // Each case fails before anything is written: an empty name, a directory path through a plain
    // file, a target that can only be read, and a name that is a directory; the messages are
    // compared whole.
    const WorkbookFailureCase cases[] = {
        {"no name", "", "Result file name not present"},
        {"a directory that cannot be made", dir.file("plain-file/sub/list.XLSX"),
         "Unable to create directory " + dir.file("plain-file/sub") + ": Not a directory"},
        {"a read-only workbook", readOnly, "File access denied"},
        {"a directory in the way", dir.file("folder"), "File access denied: the name is a directory"},
    };
    for (const auto& c : cases) {
        QData table;
        appendRecord(table, {{Field::ID, "00000000001"}});
        try {
            ExportWorkbook(table, c.name);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const KestrovaError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
    EXPECT_EQ(readWholeFile(readOnly), "keep me");
    // Only the three entries made above remain: neither plain-file/sub nor a temporary file was
    // made.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"folder", "plain-file", "read-only.XLSX"}));
}

TEST(ExportWorkbook, ReportsProgressInRecords)
{
    TempDir dir;
    QData table;
    for (int i = 0; i < 20000; ++i)
        appendRecord(table, {{Field::ID, "00000000001"}});
    std::vector<std::uint64_t> done;
    ExportWorkbook(table, dir.file("list.XLSX"), [&](std::uint64_t records, std::uint64_t total) {
        EXPECT_EQ(total, 20000u);
        done.push_back(records);
    });
    // 20000 records pass 16384 once; no call is made for the last 3616.
    EXPECT_EQ(done, std::vector<std::uint64_t>{16384});
}

TEST(ExportWorkbook, AnInterruptedExportLeavesNoFileAndNoOpenHandle)
{
    // Counts the process's open file descriptors, so a file left open by the interrupted export
    // would raise the count.
    const auto openHandles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    TempDir dir;
    QData table;
    for (int i = 0; i < 20000; ++i)
        appendRecord(table, {{Field::ID, "00000000001"}});
    const auto before = openHandles();
    const auto interrupt = [](std::uint64_t, std::uint64_t) { throw std::runtime_error("stopped"); };
    EXPECT_THROW(ExportWorkbook(table, dir.file("list.XLSX"), interrupt), std::runtime_error);
    EXPECT_EQ(openHandles(), before);
    // The empty directory shows the partly written workbook was removed.
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{});
}

TEST(ExportWorkbook, BytesTheCodePageLeavesUndefinedShowAsReplacementCharacters)
{
    TempDir dir;
    QData table;
    appendRecord(table, {{Field::ID, "00000000001"},
                         {Field::NAME1, "A\xDB"
                                        "B\xFF"}});
    ExportWorkbook(table, dir.file("list.XLSX"));
    // Bytes with no mapping in the code page read back as U+FFFD, while the ASCII letters stay as
    // they are.
    EXPECT_EQ(readWorkbook(dir.file("list.XLSX")),
              sheetAndFooter + captionRow + "0000000\t0001082\tA\uFFFDB\uFFFD\t\t00000000001\t082\t\t\t\t\n");
}

// One split: how many records, how many records a sheet takes, and the expected record count on
// each sheet.
struct SheetSplitCase {
    std::size_t records;
    std::size_t recordsPerSheet;
    std::vector<std::size_t> recordsBySheet;
};

TEST(ExportWorkbook, AListLongerThanASheetContinuesOnTheNextWithItsOwnCaptionRow)
{
    // Sheets fill in order and the last takes the remainder: 7 records at 3 a sheet give 3, 3 and
    // 1; no records still give one sheet.
    const SheetSplitCase cases[] = {{0, 3, {0}},    {3, 3, {3}},       {4, 3, {3, 1}},
                                    {6, 3, {3, 3}}, {7, 3, {3, 3, 1}}, {5, 1, {1, 1, 1, 1, 1}}};
    for (const SheetSplitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, " + std::to_string(c.recordsPerSheet) + " a sheet");
        TempDir dir;
        QData table;
        for (std::size_t i = 1; i <= c.records; ++i)
            appendRecord(table, {{Field::NAME1, "R" + std::to_string(i)}});
        // Passes empty values for the progress callback and the following argument, then the
        // case's records per sheet.
        ExportWorkbook(table, dir.file("list.XLSX"), {}, {}, c.recordsPerSheet);

        std::string names = "sheets=";
        std::string sheets;
        std::size_t record = 0;
        for (std::size_t sheet = 1; sheet <= c.recordsBySheet.size(); ++sheet) {
            const std::string name = "Sheet " + std::to_string(sheet);
            names.append(sheet > 1 ? "|" : "").append(name);
            // The reader prints a sheet= line only from the second sheet on; the first sheet's
            // name appears only in the sheets= line.
            if (sheet > 1)
                sheets.append("sheet=").append(name).append("\n");
            sheets.append("footer=Page &P of &N\n").append(captionRow);
            // Each record fills only NAME1, the third column, so its row is two empty cells, the
            // name and seven more empty cells.
            for (std::size_t row = 0; row < c.recordsBySheet[sheet - 1]; ++row)
                sheets.append("\t\tR").append(std::to_string(++record)).append("\t\t\t\t\t\t\t\n");
        }
        EXPECT_EQ(readWorkbook(dir.file("list.XLSX")), names.append("\n").append(sheets));
    }
}

TEST(ExportWorkbook, EachSheetsDimensionCoversItsOwnRowsWithText)
{
    TempDir dir;
    QData table;
    // A NUL byte leaves a cell empty, so these records give no row.
    const std::string noText(1, '\0');
    // The two empty records still count toward the three a sheet: sheet 1 holds R1, R2 and one,
    // sheet 2 holds R4 and the other.
    for (const std::string& name : {std::string("R1"), std::string("R2"), noText, std::string("R4"), noText})
        appendRecord(table, {{Field::NAME1, name}});
    ExportWorkbook(table, dir.file("list.XLSX"), {}, {}, 3);
    // A record's row is its place on the sheet plus one for the caption; dimension and rows stop
    // at the last row with text, J3 on sheet 1 and J2 on sheet 2.
    EXPECT_EQ(readSheetRows(dir.file("list.XLSX")), "Sheet 1 dimension=A1:J3 rows=3 first=2:R1 last=3:R2\n"
                                                    "Sheet 2 dimension=A1:J2 rows=2 first=2:R4 last=2:R4\n");
}

// Slow (some seconds): 1,200,000 records through the real limit of a sheet.
TEST(ExportWorkbook, SlowAListOfMoreThanAMillionRecordsFillsASheetAndContinuesOnTheNext)
{
    TempDir dir;
    QData table;
    // The expected cells are read back from the table itself, so the test does not depend on the
    // texts AppendIDRun gives.
    AppendIDRun(table, "1", 1, 1'200'000);
    ExportWorkbook(table, dir.file("list.XLSX"));
    // The texts of a record's cells as stored, in column order, skipping empty ones.
    const auto cells = [&table](std::size_t row) {
        std::string texts;
        for (std::size_t column = 0; column < fieldCount; ++column) {
            const std::string_view text = table.record(row).get(static_cast<Field>(column));
            if (!text.empty())
                texts += (texts.empty() ? "" : "|") + std::string(text);
        }
        return texts;
    };
    // Sheet 1 starts records at row 2 and ends at row 1048576 with cells(second - 1), so it holds
    // 1,048,575 records and record index second is the first on sheet 2.
    const std::size_t second = workbookRecordsPerSheet;
    const std::size_t last = table.recordCount() - 1;
    // Sheet 2's caption plus its records: 1,199,999 - 1,048,575 + 2 = 151,426 rows.
    const std::string secondRows = std::to_string(last - second + 2);
    EXPECT_EQ(last, 1'199'999u);
    EXPECT_EQ(readSheetRows(dir.file("list.XLSX")),
              "Sheet 1 dimension=A1:J1048576 rows=1048576 first=2:" + cells(0) + " last=1048576:" + cells(second - 1) +
                  "\nSheet 2 dimension=A1:J" + secondRows + " rows=" + secondRows + " first=2:" + cells(second) +
                  " last=" + secondRows + ":" + cells(last) + "\n");
}
