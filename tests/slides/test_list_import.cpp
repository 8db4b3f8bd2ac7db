/*
 * Checks ImportListFile and the two readers it chooses between. The plain reader takes each line
 * as an ID; the CSV reader fills five specimen fields and derives the ID and its check digits. A
 * successful import replaces the table's records, sends observers one change summary, reports
 * progress in bytes, and leaves the table browsing on the first record. A failure stops at the
 * failing record, which stays pending in insert state.
 */
#include "recording_observer.h"
#include "tests/common/temp_dir.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "slides/id_run.h"
#include "slides/list_import.h"
#include "slides/qdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace kestrova;

namespace {

std::string fixture(std::string_view name)
{
    // Test files are read from the directory that KESTROVA_TEST_DATA names.
    return std::string(KESTROVA_TEST_DATA) + "/" + std::string(name);
}

// Every import must replace what was there, so each one starts on a table that already holds records.
void fillWithOldRecords(QData& table)
{
    AppendIDRun(table, "99999999990", 1, 3);
}

std::vector<std::string> column(const QData& table, Field field)
{
    std::vector<std::string> values;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        values.emplace_back(table.record(row).get(field));
    return values;
}

// Converts UTF-8 literals to the single-byte Thai encoding in which the imported fields are
// compared.
std::string thai(std::string_view utf8)
{
    return utf8ToCp874(utf8);
}

} // namespace

struct PlainCase {
    std::string_view file;
    std::vector<std::string> ids;
};

TEST(ImportListFile, PlainIdFilesFollowTheLineRules)
{
    // Lines longer than 11 characters are cut to 11, shorter ones are kept as they are, and empty
    // lines give empty IDs. One line break at the end adds no record, but a second adds an empty
    // one. A lone CR does not end a line.
    const PlainCase cases[] = {
        {"plain_worked.txt", {"00000000001", "12345678901", "1234567890", "", "A b-1"}},
        {"plain_cr_only.txt", {"00000000001"}}, // one line 0000000000112345678901, cut to 11
        {"plain_ctrl_z.txt", {"00000000001", "12345"}},
        {"plain_empty_lines.txt", {"00000000001", "", "", "12345678901"}},
        {"plain_final_crlf.txt", {"00000000001", "12345678901"}},
        {"plain_two_final_crlf.txt", {"00000000001", "12345678901", ""}},
        {"plain_no_final_line_end.txt", {"00000000001", "12345678901"}},
        {"empty.txt", {}},
        {"specimens_upper.CSV", {"66-12345,Fi"}}, // only ".csv" in lower case selects the CSV reader
    };
    for (const auto& c : cases) {
        QData table;
        fillWithOldRecords(table);
        ImportListFile(table, fixture(c.file));
        EXPECT_EQ(column(table, Field::ID), c.ids) << c.file;
        EXPECT_EQ(column(table, Field::NAME1), std::vector<std::string>(c.ids.size())) << c.file;
        EXPECT_EQ(table.state(), DataSetState::Browse) << c.file << ": nothing may stay pending";
        // The cursor ends on row 0, or on no row when the file was empty.
        EXPECT_EQ(table.current(), c.ids.empty() ? std::nullopt : std::optional<std::size_t>(0)) << c.file;
    }
}

struct CsvCase {
    std::string_view file;
    std::size_t records;
    std::size_t row;
    std::string specimenNo, name1, name2, hn, specimen, id;
};

TEST(ImportListFile, CsvSpecimenFilesFillFiveFieldsAndDeriveTheId)
{
    // The ID drops the third character of SPECIMENNO, keeps at most 7 characters and appends 0000:
    // '66-12345' gives '6612345', then '66123450000'; 'S1' gives 'S10000'. A header line is
    // imported as data, fields past five are ignored, and quotes are kept as plain characters
    // while commas inside them still split fields.
    const CsvCase cases[] = {
        {"specimens.csv", 4, 0, "66-12345", "First", "Last", "HN0001", "Biopsy", "66123450000"},
        {"specimens.csv", 4, 1, "67-00123", " Given ", "Family", "HN 9", "Skin", "67001230000"},
        {"specimens.csv", 4, 2, "SPECIMENNO", "NAME1", "NAME2", "HN", "SPECIMEN", "SPCIMEN0000"},
        {"specimens.csv", 4, 3, "S1", "A", "B", "C", "D", "S10000"},
        {"thai.csv", 1, 0, "66-00042", thai("สมชาย"), thai("ใจดี"), "HN42", thai("ชิ้นเนื้อ"), "66000420000"},
        {"extra_fields.csv", 2, 0, "66-00001", "A", "B", "C", "D", "66000010000"},
        {"extra_fields.csv", 2, 1, "66-00002", "E", "F", "G", "H", "66000020000"},
        {"title_line.csv", 2, 0, "SPECIMENNO", "NAME1", "NAME2", "HN", "SPECIMEN", "SPCIMEN0000"},
        {"title_line.csv", 2, 1, "66-12345", "First", "Last", "HN0001", "Biopsy", "66123450000"},
        {"four_commas.csv", 1, 0, "66-12345", "First", "Last", "HN0001", "", "66123450000"},
        {"long_fields.csv", 1, 0, "66-12345678901234567", std::string(50, 'n'), "Last", "HN0001", "Biopsy",
         "66123450000"},
        {"quotes.csv", 1, 0, "66-12345", "\"Last", " First\"", "x", "HN0001", "66123450000"},
    };
    for (const auto& c : cases) {
        QData table;
        fillWithOldRecords(table);
        ImportListFile(table, fixture(c.file));
        const std::string where = std::string(c.file) + " row " + std::to_string(c.row);
        ASSERT_EQ(table.recordCount(), c.records) << where;
        const SlideRecord& record = table.record(c.row);
        EXPECT_EQ(record.get(Field::SPECIMENNO), c.specimenNo) << where;
        EXPECT_EQ(record.get(Field::NAME1), c.name1) << where;
        EXPECT_EQ(record.get(Field::NAME2), c.name2) << where;
        EXPECT_EQ(record.get(Field::HN), c.hn) << where;
        EXPECT_EQ(record.get(Field::SPECIMEN), c.specimen) << where;
        EXPECT_EQ(record.get(Field::ID), c.id) << where;
        EXPECT_EQ(record.get(Field::REFNO), "") << where;
        EXPECT_EQ(table.state(), DataSetState::Browse) << where;
        EXPECT_EQ(table.current(), std::optional<std::size_t>(0)) << where;
    }
}

struct DerivedCase {
    std::string_view file;
    std::size_t row;
    std::string_view crc, id1, id2;
};

TEST(ImportListFile, WorkedExamplesGetCheckDigitsAndHalves)
{
    // ID1 and ID2 split the ID followed by its check digits after 7 characters: '00000000001' plus
    // '082' gives '0000000' and '0001082', while an empty ID with '000' gives '000' and ''.
    const DerivedCase cases[] = {
        {"plain_worked.txt", 0, "082", "0000000", "0001082"}, {"plain_worked.txt", 1, "228", "1234567", "8901228"},
        {"plain_worked.txt", 2, "145", "1234567", "890145"},  {"plain_worked.txt", 3, "000", "000", ""},
        {"specimens.csv", 0, "032", "6612345", "0000032"},    {"specimens.csv", 1, "128", "6700123", "0000128"},
        {"specimens.csv", 2, "019", "SPCIMEN", "0000019"},    {"specimens.csv", 3, "253", "S100002", "53"},
    };
    for (const auto& c : cases) {
        QData table;
        ImportListFile(table, fixture(c.file));
        const SlideRecord& record = table.record(c.row);
        const std::string where = std::string(c.file) + " row " + std::to_string(c.row);
        EXPECT_EQ(record.get(Field::CRC), c.crc) << where;
        EXPECT_EQ(record.get(Field::ID1), c.id1) << where;
        EXPECT_EQ(record.get(Field::ID2), c.id2) << where;
    }
}

struct FailureCase {
    std::string file;
    std::string message;
    std::vector<std::string> ids;    // every record left in the table, the pending one included
    std::vector<std::string> names1; // NAME1 of each
};

TEST(ImportListFile, ErrorsStopTheImportWhereTheyArise)
{
    // Even when the file cannot be opened, the old records are gone. In short_line.csv the second
    // line lacks field index 3, so its record stays pending with the fields read so far; an empty
    // line already fails at index 1.
    const FailureCase cases[] = {
        {fixture("no-such-file.txt"), "File not found", {}, {}},
        {fixture("no-such-file.csv"), "File not found", {}, {}},
        {fixture("no-such-folder/ids.txt"), "Path not found", {}, {}},
        {KESTROVA_TEST_DATA, "File access denied: the name is a directory", {}, {}},
        {fixture("short_line.csv"), "List index out of bounds (3)", {"66123450000", ""}, {"First", "Ann"}},
        {fixture("trailing_empty_line.csv"),
         "List index out of bounds (1)",
         {"66123450000", "67001230000", ""},
         {"First", "Given", ""}},
    };
    for (const auto& c : cases) {
        QData table;
        fillWithOldRecords(table);
        try {
            ImportListFile(table, c.file);
            ADD_FAILURE() << c.file << " imported without an error";
        } catch (const KestrovaError& error) {
            EXPECT_EQ(error.what(), c.message) << c.file;
        }
        EXPECT_EQ(column(table, Field::ID), c.ids) << c.file;
        EXPECT_EQ(column(table, Field::NAME1), c.names1) << c.file;
        if (!c.ids.empty()) {
            EXPECT_EQ(table.state(), DataSetState::Insert) << c.file << ": the failing record stays pending";
            EXPECT_EQ(table.current(), c.ids.size() - 1) << c.file;
        }
    }
}

TEST(ImportListFile, TheFailingCsvRecordKeepsItsFieldsAndIsStoredByTheNextPost)
{
    QData table;
    EXPECT_THROW(ImportSpecimenCSV(table, fixture("short_line.csv")), EListError);
    // Posting the pending record stores it with SPECIMENNO, NAME1 and NAME2 filled, and every
    // later or derived field empty.
    table.PostPendingEdit();
    ASSERT_EQ(table.recordCount(), 2u);
    const SlideRecord& failed = table.record(1);
    EXPECT_EQ(failed.get(Field::SPECIMENNO), "66-22222");
    EXPECT_EQ(failed.get(Field::NAME1), "Ann");
    EXPECT_EQ(failed.get(Field::NAME2), "Lee");
    for (Field derived : {Field::HN, Field::SPECIMEN, Field::ID, Field::CRC, Field::ID1, Field::ID2})
        EXPECT_EQ(failed.get(derived), "") << fieldInfo(derived).name;
    EXPECT_EQ(table.state(), DataSetState::Browse);
}

TEST(ImportListFile, TheReadersCanBeCalledDirectly)
{
    QData table;
    // ImportIDFile reads a CSV file as plain lines cut to 11 characters. ImportSpecimenCSV parses
    // a file whatever its extension and replaces the earlier records.
    ImportIDFile(table, fixture("specimens.csv"));
    EXPECT_EQ(column(table, Field::ID).front(), "66-12345,Fi");
    ImportSpecimenCSV(table, fixture("specimens_upper.CSV"));
    EXPECT_EQ(column(table, Field::ID), std::vector<std::string>{"66123450000"});
}

struct ExtensionCase {
    std::string_view name;
    ListFileFormat format;
};

TEST(ListFileFormatOf, OnlyALowerCaseCsvExtensionSelectsTheCsvReader)
{
    constexpr auto csv = ListFileFormat::SpecimenCSV;
    constexpr auto plain = ListFileFormat::PlainIDs;
    // Only a name whose part after the last '/' or '\' ends in exactly '.csv' selects the CSV
    // reader. A different case, a trailing space, a stream suffix or '.csv' on a folder name all
    // select plain IDs.
    const ExtensionCase cases[] = {
        {"ids.csv", csv},          {"/home/lab/ids.csv", csv},
        {"ids.txt.csv", csv},      {".csv", csv},
        {"C:ids.csv", csv},        {"ids.CSV", plain},
        {"ids.Csv", plain},        {"ids.csv.txt", plain},
        {"ids.txt", plain},        {"ids", plain},
        {"ids.", plain},           {"", plain},
        {"ids.csv ", plain},       {"lists.csv/ids", plain},
        {"lists.csv\\ids", plain}, {"ids.csv:stream", plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListFileFormatOf(c.name), c.format) << "name=" << c.name;
}

TEST(ImportListFile, TheGridHearsOneSummary)
{
    QData table;
    RecordingObserver observer;
    table.addObserver(&observer);
    // A successful import reports one Inserted change covering all four rows from row 0; a failed
    // one reports a single Reset.
    ImportListFile(table, fixture("specimens.csv"));
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].kind, TableChange::Kind::Inserted);
    EXPECT_EQ(observer.changes[0].first, 0u);
    EXPECT_EQ(observer.changes[0].count, 4u);

    observer.changes.clear();
    EXPECT_THROW(ImportListFile(table, fixture("no-such-file.txt")), EInOutError);
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].kind, TableChange::Kind::Reset);
    table.removeObserver(&observer);
}

TEST(ImportListFile, ReportsProgressInBytesOfTheFile)
{
    TempDir dir;
    std::string content;
    // Each line is 35 bytes, so 50000 lines make 1750000 bytes. With one report per 16384 lines
    // there are three reports, the first at 16384 × 35 bytes.
    for (int i = 0; i < 50000; ++i)
        content += "66-12345,First,Last,HN0001,Biopsy\r\n";
    const std::string file = dir.write("large.csv", content);
    std::vector<std::uint64_t> done;
    QData table;
    ImportListFile(table, file, [&](std::uint64_t bytes, std::uint64_t total) {
        EXPECT_EQ(total, content.size());
        done.push_back(bytes);
    });
    EXPECT_EQ(table.recordCount(), 50000u);
    ASSERT_EQ(done.size(), 3u) << "one report per 16384 lines";
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.front(), 16384u * 35);
}
