/*
 * Exercises opening and saving lists through the main window's file buttons, with the dialog
 * doubles answering each file dialog from a queue. RzBitBtn2 opens a list, where the file's
 * extension chooses the reader. btnTextFile and btnExcel save one. The tests check the grid, the
 * cursor state, the error messages, the progress reports and the bytes written. Workbooks are read
 * back by an external Python script with openpyxl, so the test sees what a spreadsheet reader sees
 * rather than the package's raw bytes.
 */
#include "common/files.h"
#include "form_test.h"
#include "slides/id_run.h"

#include <QProcess>

#include <filesystem>

using namespace kestrova;

using Ids = std::vector<std::string>;

namespace {

// Grid column indexes: column 0 shows the ID and column 1 the CRC.
constexpr int name1 = 2, name2 = 3, specimenNo = 4, specimen = 5, hn = 6;

// สมชาย and ใจดี in code page 874.
const std::string somchai = "\xCA\xC1\xAA\xD2\xC2";
const std::string jaidee = "\xE3\xA8\xB4\xD5";

// What a spreadsheet reader (openpyxl) sees in a workbook: sheet, footer, then the rows, cells separated by tabs.
QString readWorkbook(const std::string& path)
{
    QProcess reader;
    reader.start(QStringLiteral(KESTROVA_PYTHON3),
                 {QStringLiteral(KESTROVA_READ_WORKBOOK), QString::fromStdString(path)});
    // EXPECT rather than ASSERT lets the helper still return whatever output it got, so the
    // caller's comparison reports the difference as well.
    EXPECT_TRUE(reader.waitForFinished(60'000));
    EXPECT_EQ(reader.exitCode(), 0) << "is python3-openpyxl installed? " << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

class FilesTest : public FormTest {
protected:
    // Answers the next file dialog with `name` in the test's directory, then clicks the button.
    QString choose(const std::string& name, const char* button)
    {
        // The next file dialog, whether an open or a save dialog, takes this path from the queue.
        // It is returned so a test can compare it with RzEdit1 or with the opened list.
        const QString path = QString::fromStdString(directory.file(name));
        testServices().chosenFiles.push_back(path);
        click(button);
        return path;
    }

    std::string shown(int row, int column) const
    {
        // This reads the model's display data, that is, the text the grid shows, so a code page
        // 874 name is compared as converted Unicode.
        return form->cxGrid1->model()->index(row, column).data().toString().toStdString();
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(directory.file(name)); }
    std::string contentOf(const std::string& name) const { return readWholeFile(directory.file(name)); }

    // A plain ID file of `lines` lines of 13 bytes each.
    void writeLongFile(const std::string& name, std::size_t lines)
    {
        // Each line is 11 digits plus CR LF, so a file of n lines has n × 13 bytes, which the
        // progress test relies on.
        std::string content;
        for (std::size_t i = 0; i < lines; ++i)
            content += "00000000001\r\n";
        directory.write(name, content);
    }

    // A run whose last record is still pending, as after "Generate".
    void appendRun(const std::string& beginning, int count) { AppendIDRun(form->QData, beginning, 1, count); }
};

struct OpenCase {
    const char* fileName;
    const char* content;
    Ids ids;
};

TEST_F(FilesTest, OpenReplacesTheListWithTheFileTheExtensionChoosesAReaderFor)
{
    const char* csv = "66-12345,First,Last,HN0001,Biopsy\r\nS1,A,B,C,D\r\n";
    // The expectations show each reader's rules. "12345678901XYZ" is cut to 11 characters. A last
    // line without a line break is still read, and kept at its 10 characters. A file without an
    // extension reads LF-ended lines. For a CSV file, "66-12345" becomes 66123450000 and "S1"
    // becomes S10000.
    const OpenCase cases[] = {
        {"ids.txt", "00000000001\r\n12345678901XYZ\r\n1234567890", {"00000000001", "12345678901", "1234567890"}},
        {"ids", "00000000001\n", {"00000000001"}},
        {"specimens.csv", csv, {"66123450000", "S10000"}},
        // Only ".csv" in lower case means a specimen file; otherwise each line's first 11 characters are the ID.
        {"specimens.CSV", csv, {"66-12345,Fi", "S1,A,B,C,D"}},
        {"empty.csv", "", {}},
    };
    for (const auto& c : cases) {
        // Each case starts with a pending run of three, so the test sees that opening replaces the
        // list and leaves the Insert state for Browse.
        appendRun("99", 3);
        directory.write(c.fileName, c.content);
        const QString path = choose(c.fileName, "RzBitBtn2");
        EXPECT_EQ(form->RzEdit1->text(), path) << c.fileName;
        EXPECT_EQ(column(Field::ID), c.ids) << c.fileName;
        EXPECT_EQ(form->cxGrid1->model()->rowCount(), static_cast<int>(c.ids.size())) << c.fileName;
        EXPECT_EQ(form->QData.state(), DataSetState::Browse) << c.fileName;
        // The first record is the current one and the grid shows it selected.
        EXPECT_EQ(form->cxGrid1->currentIndex().row(), c.ids.empty() ? -1 : 0) << c.fileName;
        EXPECT_EQ(form->QData.current(), c.ids.empty() ? std::nullopt : std::optional<std::size_t>(0));
    }
    // Exactly one open dialog is shown for each case.
    EXPECT_EQ(testServices().openDialogs, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(testServices().errors.isEmpty()) << testServices().errors.join('|').toStdString();
}

TEST_F(FilesTest, TheGridShowsTheSpecimenRecordsOfACsvFileThaiNamesIncluded)
{
    directory.write("thai.csv",
                    "66-12345," + somchai + "," + jaidee + ",HN0001,Biopsy\r\n67-00123, Given ,Fam,HN 9,Skin,x\r\n");
    choose("thai.csv", "RzBitBtn2");
    ASSERT_EQ(form->cxGrid1->model()->rowCount(), 2);
    EXPECT_EQ(shown(0, 0), "66123450000");
    EXPECT_EQ(shown(0, 1), "032");
    EXPECT_EQ(shown(0, name1), "สมชาย");
    EXPECT_EQ(shown(0, name2), "ใจดี");
    EXPECT_EQ(shown(0, specimenNo), "66-12345");
    EXPECT_EQ(shown(0, specimen), "Biopsy");
    EXPECT_EQ(shown(0, hn), "HN0001");
    // Spaces around a field are kept as they are, not trimmed.
    EXPECT_EQ(shown(1, name1), " Given ");
    EXPECT_EQ(shown(1, 1), "128");
}

TEST_F(FilesTest, ACancelledOpenChangesNothing)
{
    appendRun("1", 2);
    form->RzEdit1->setText("earlier.txt");
    // The answer queue is empty, so the dialog is cancelled.
    click("RzBitBtn2");
    EXPECT_EQ(testServices().openDialogs, 1);
    EXPECT_EQ(column(Field::ID), Ids({"00000000001", "00000000002"}));
    EXPECT_EQ(form->QData.state(), DataSetState::Insert);
    EXPECT_EQ(form->RzEdit1->text(), "earlier.txt");
    // A cancelled open never opens a progress display.
    EXPECT_TRUE(testServices().progress.empty());
}

TEST_F(FilesTest, OpeningAMissingFileEmptiesTheListAndShowsFileNotFound)
{
    appendRun("1", 3);
    // The list is already empty when the missing file is reported, so the earlier run is lost.
    const QString path = choose("missing.txt", "RzBitBtn2");
    EXPECT_EQ(testServices().errors, QStringList{"File not found"});
    EXPECT_EQ(form->RzEdit1->text(), path);
    EXPECT_TRUE(form->QData.isEmpty());
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 0);
    ASSERT_EQ(testServices().progress.size(), 1u);
    EXPECT_TRUE(testServices().progress[0].ended); // the progress display goes with the failed command
}

TEST_F(FilesTest, AShortCsvLineStopsTheImportWithTheRecordsBeforeItShown)
{
    // The second line has only three fields, so reading its missing fourth field fails. The third
    // line is never reached.
    directory.write("short.csv", "66-12345,A,B,C,D\r\n67-00001,E,F\r\n68-00002,G,H,I,J\r\n");
    choose("short.csv", "RzBitBtn2");
    EXPECT_EQ(testServices().errors, QStringList{"List index out of bounds (3)"});
    EXPECT_EQ(column(Field::ID), Ids({"66123450000", ""}));
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 2);
    // The record of the failing line stays pending with the fields it had, and the grid shows it as current.
    EXPECT_EQ(form->QData.state(), DataSetState::Insert);
    EXPECT_EQ(shown(1, name1), "E");
    EXPECT_EQ(shown(1, name2), "F");
    EXPECT_EQ(form->cxGrid1->currentIndex().row(), 1);
    // The window goes on working.
    click("btnClearAll");
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 0);
}

TEST_F(FilesTest, SaveToTextFileWritesEachIdWithItsCheckDigitsAndReplacesAnOldFile)
{
    appendRun("00000000001", 1);
    appendRun("12345678901", 1); // still pending: the export stores it first
    // The new list is shorter than the old file, so a leftover tail of old bytes would show in the
    // content if the file were not replaced whole.
    directory.write("list.TXT", "an older list, longer than the new one\r\n");
    choose("list.TXT", "btnTextFile");
    // Each line is the 11-digit ID followed by its three check digits, then CR LF.
    EXPECT_EQ(contentOf("list.TXT"), "00000000001082\r\n12345678901228\r\n");
    ASSERT_EQ(testServices().saveDialogs.size(), 1u);
    EXPECT_EQ(testServices().saveDialogs[0], std::make_pair(QString("Text File (*.TXT)"), QString("TXT")));
    EXPECT_TRUE(testServices().questions.isEmpty());
    EXPECT_TRUE(testServices().errors.isEmpty());
    EXPECT_TRUE(testServices().opened.isEmpty());
    // The cursor ends on the last record.
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(form->cxGrid1->currentIndex().row(), 1);

    click("btnClearAll");
    // An empty list still writes a file, with zero bytes.
    choose("empty.TXT", "btnTextFile");
    EXPECT_EQ(contentOf("empty.TXT"), "");
}

TEST_F(FilesTest, ACancelledSaveWritesNothingAndChangesNothing)
{
    appendRun("1", 2);
    click("btnTextFile");
    click("btnExcel");
    EXPECT_EQ(testServices().saveDialogs.size(), 2u);
    // Both save dialogs are cancelled, and the directory stays empty, so no temporary file is left
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(directory.file("")));
    EXPECT_EQ(form->QData.state(), DataSetState::Insert);
    EXPECT_TRUE(testServices().opened.isEmpty());
    EXPECT_TRUE(testServices().progress.empty());
}

TEST_F(FilesTest, AReadOnlyTargetShowsTheErrorAndKeepsTheOldFile)
{
    for (const char* button : {"btnTextFile", "btnExcel"}) {
        // Resetting per button keeps each button's error list separate; the list itself keeps
        // growing across the loop.
        testServices().reset();
        appendRun("1", 2);
        const std::string name = std::string(button) + ".old";
        directory.write(name, "old");
        // Owner, group and others may only read the file, so writing to it is refused.
        std::filesystem::permissions(directory.file(name), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
        choose(name, button);
        EXPECT_EQ(testServices().errors, QStringList{"File access denied"}) << button;
        EXPECT_EQ(contentOf(name), "old") << button;
        EXPECT_TRUE(testServices().opened.isEmpty()) << button; // a workbook not written is not opened
    }
}

TEST_F(FilesTest, SaveToExcelWritesTheWorkbookAndOpensIt)
{
    directory.write("thai.csv", "66-12345," + somchai + "," + jaidee + ",HN0001,Biopsy\r\n");
    choose("thai.csv", "RzBitBtn2");
    const QString path = choose("slides.XLSX", "btnExcel");
    EXPECT_TRUE(testServices().errors.isEmpty()) << testServices().errors.join('|').toStdString();
    ASSERT_EQ(testServices().saveDialogs.size(), 1u);
    EXPECT_EQ(testServices().saveDialogs[0], std::make_pair(QString("Excel File (*.XLSX)"), QString("XLSX")));
    ASSERT_TRUE(exists("slides.XLSX"));
    EXPECT_EQ(contentOf("slides.XLSX").substr(0, 2), "PK"); // a zip package, as Office Open XML is
    EXPECT_EQ(testServices().opened, QStringList{path});
    // The output has the sheet names, then the footer, then the caption row with the ten field
    // names, then one row per record. The REFNO field is empty.
    EXPECT_EQ(readWorkbook(directory.file("slides.XLSX")),
              "sheets=Sheet 1\nfooter=Page &P of &N\n"
              "*ID1\t*ID2\t*NAME1\t*NAME2\t*ID\t*CRC\t*REFNO\t*SPECIMENNO\t*SPECIMEN\t*HN\n"
              "6612345\t0000032\tสมชาย\tใจดี\t66123450000\t032\t\t66-12345\tBiopsy\tHN0001\n");
}

TEST_F(FilesTest, ACellBeingEditedIsStoredAndExportedWithItsEditedValue)
{
    appendRun("1", 2);
    form->QData.first();
    // F5 opens the current cell's editor on the first record.
    press(Qt::Key_F5);
    type("Somchai"); // the cell's editor is open and holds the text; nothing is stored yet
    ASSERT_EQ(form->QData.record(0).get(Field::NAME1), "");
    testServices().chosenFiles.push_back(QString::fromStdString(directory.file("edited.XLSX")));
    // Ctrl+E starts the Excel export, which must first store the editor's text in the record.
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(testServices().errors.isEmpty()) << testServices().errors.join('|').toStdString();
    EXPECT_EQ(form->QData.record(0).get(Field::NAME1), "Somchai");
    EXPECT_EQ(form->QData.state(), DataSetState::Browse);
    EXPECT_EQ(focusedName(), "cxGrid1");
    const QStringList rows = readWorkbook(directory.file("edited.XLSX")).split('\n');
    // Index 0 holds the sheets line, 1 the footer, 2 the caption row, and 3 the first record.
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[3].split('\t').value(name1), "Somchai") << rows[3].toStdString();
}

TEST_F(FilesTest, LongImportsAndExportsReportTheirProgress)
{
    // With 60,000 lines and a step of 16384, reports come at 16384, 32768 and 49152. The next
    // step, 65536, is past the end, so there are three reports.
    constexpr std::uint64_t lines = 60'000, lineBytes = 13;
    writeLongFile("long.txt", lines);
    choose("long.txt", "RzBitBtn2");
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), static_cast<int>(lines));
    choose("long.TXT", "btnTextFile");

    const auto& progress = testServices().progress;
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].label, "Reading long.txt");
    EXPECT_EQ(progress[1].label, "Writing long.TXT");
    // An import counts bytes of the file, an export records; both report every 16384 lines.
    using Reports = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    // The import reports bytes read: 16384 × 13 = 212,992 of the file's 780,000.
    const std::uint64_t fileBytes = lines * lineBytes;
    EXPECT_EQ(
        progress[0].reports,
        Reports({{16384 * lineBytes, fileBytes}, {32768 * lineBytes, fileBytes}, {49152 * lineBytes, fileBytes}}));
    EXPECT_EQ(progress[1].reports, Reports({{16384, lines}, {32768, lines}, {49152, lines}}));
    EXPECT_TRUE(progress[0].ended && progress[1].ended);
}

// The grid hears of an import's records only at its end; painting meanwhile must not read rows that are gone.
TEST_F(FilesTest, TheGridCanRepaintWhileALongImportRuns)
{
    // With 100,000 records shown and the view at the bottom, the visible rows lie beyond the
    // 60,000 the import leaves.
    appendRun("1", 100'000);
    form->cxGrid1->scrollToBottom();
    writeLongFile("long.txt", 60'000);
    int repaints = 0;
    testServices().duringProgress = [&] {
        form->cxGrid1->viewport()->repaint();
        ++repaints;
    };
    choose("long.txt", "RzBitBtn2");
    // Each of the three progress reports repaints the grid once.
    EXPECT_EQ(repaints, 3);
    EXPECT_TRUE(testServices().errors.isEmpty());
    EXPECT_EQ(form->cxGrid1->model()->rowCount(), 60'000);
}
