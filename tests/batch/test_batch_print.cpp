/*
 * Runs the print command of kestrova-batch with a layout, an ID list and a device, then inspects
 * the results. The list is given as a run, an ID file or a CSV file. PDFs are read back with
 * poppler's pdfinfo and pdftotext, and other outputs are read directly. Further tests check the
 * progress line on standard error for long jobs, and the messages and status that usage mistakes
 * produce.
 */
#include "batch_process.h"

#include "common/cp874.h"
#include "common/files.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What a poppler tool prints about a file.
std::string commandOutput(const std::string& command)
{
    // The pclose deleter closes the pipe and waits for the command. If popen fails the pointer is
    // null, the loop adds nothing and the output is empty.
    std::unique_ptr<std::FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads in 4096-byte pieces until fread returns 0 at the end of the output.
    for (std::size_t n; pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), n);
    return output;
}

std::string printCommand(const char* layoutName, const std::string& list, const std::string& device,
                         const std::string& output)
{
    // The layout and output paths are quoted, while the list options are inserted as given.
    return "print --template " + quoted(layout(layoutName)) + " " + list + " --device " + device + " -o " +
           quoted(output);
}

TEST(BatchPrint, PrintsAnIdRunToPdf)
{
    const TempDir dir;
    const std::string pdf = dir.file("labels.pdf");
    // IDs 12345600000 to 12345600099.
    const BatchResult result =
        runBatch(printCommand("BForm.rtm", "--start 12345600000 --inc 1 --count 100", "PDFFile", pdf));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(commandOutput("pdfinfo " + quoted(pdf)).find("Pages:           2"), std::string::npos)
        << "70 labels a page";
    const std::string text = commandOutput("pdftotext " + quoted(pdf) + " -");
    // The first ID 12345600000 appears as 12345600000079; the last one, 12345600099, is matched
    // without its added digits.
    EXPECT_NE(text.find("12345600000079"), std::string::npos) << "the ID with its check digits";
    EXPECT_NE(text.find("12345600099"), std::string::npos) << "the last ID, on page 2";
}

TEST(BatchPrint, ReadsACsvSpecimenFileAsTheOpenButtonDoes)
{
    const TempDir dir;
    // The Thai name goes into the file as code page 874 bytes, the encoding the program reads CSV
    // text in.
    const std::string name = kestrova::utf8ToCp874("สมศรี");
    const std::string csv = dir.write("list.csv", "66-12345," + name + ",Two,HN1,Skin\r\n67-00001,A,B,HN2,C\r\n");
    const std::string text = dir.file("labels.txt");
    const BatchResult result = runBatch(printCommand("Form.rtm", "--csv " + quoted(csv), "TextFile", text));
    ASSERT_EQ(result.status, 0) << result.err;
    // Characters 1-2 and 4-8 of the specimen number and "0000" make the ID 66123450000; its halves head the
    // label, the names and the specimen number follow.
    const std::string written = kestrova::readWholeFile(text);
    // The first row joins the two labels with a tab: 6612345 comes from 66123450000, and 6700001
    // comes from 67000010000, the ID built from 67-00001.
    EXPECT_EQ(written.substr(0, 16), "6612345\t6700001\r") << written;
    EXPECT_NE(written.find(name + "\tA\r\n"), std::string::npos) << "code page 874 text, CR LF";
    EXPECT_NE(written.find("66-12345\t67-00001\r\n"), std::string::npos);
}

TEST(BatchPrint, WritesImagesTextGridsAndArchives)
{
    const TempDir dir;
    const std::string ids = dir.write("ids.txt", "12345600001\r\n12345600002\r\n");
    ASSERT_EQ(runBatch(printCommand("Form.rtm", "--ids " + quoted(ids), "GraphicFile", dir.file("page.png")) +
                       " --resolution 50")
                  .status,
              0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("page.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("page-2.png"))) << "two labels, one page";

    ASSERT_EQ(runBatch(printCommand("Form.rtm", "--ids " + quoted(ids), "ReportTextFile", dir.file("grid.txt"))).status,
              0);
    EXPECT_NE(kestrova::readWholeFile(dir.file("grid.txt")).find("1234560"), std::string::npos);

    ASSERT_EQ(runBatch(printCommand("Form.rtm", "--ids " + quoted(ids), "ArchiveFile", dir.file("labels.raf"))).status,
              0);
    // Archive files begin with the 8 bytes KSTVPAGE.
    EXPECT_EQ(kestrova::readWholeFile(dir.file("labels.raf")).substr(0, 8), "KSTVPAGE");
}

TEST(BatchPrint, PrintsThroughThePrinterDriverToAFile)
{
    const TempDir dir;
    const std::string pdf = dir.file("printed.pdf");
    // Three labels fit on one page, and the PDF must still hold a single page when --copies 2 is
    // given.
    const BatchResult result =
        runBatch(printCommand("BForm.rtm", "--start 1 --inc 1 --count 3", "Printer", pdf) + " --copies 2");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(commandOutput("pdfinfo " + quoted(pdf)).find("Pages:           1"), std::string::npos);
}

TEST(BatchPrint, ShowsProgressForLongJobs)
{
    const TempDir dir;
    // 1500 IDs at 70 a page need 22 pages, because 21 pages hold only 1470; the progress line
    // names that count.
    const BatchResult result = runBatch(
        printCommand("BForm.rtm", "--start 12345600000 --inc 1 --count 1500", "TextFile", dir.file("long.txt")));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("Printing 22 pages: 100%"), std::string::npos) << result.err;

    const BatchResult shortJob =
        runBatch(printCommand("BForm.rtm", "--start 1 --inc 1 --count 3", "TextFile", dir.file("short.txt")));
    EXPECT_EQ(shortJob.err.find("Printing"), std::string::npos) << shortJob.err;
}

TEST(BatchPrint, ReportsMistakesAndErrors)
{
    const TempDir dir;
    // Each case must fail with status 1 and a message containing its text. They cover a missing
    // layout, an unknown device, the preview-only Screen device, a file device without -o, two
    // list sources at once, a missing ID file, an output in a missing directory and an ID outside
    // code page 874.
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"print --template " + quoted(dir.file("missing.rtm")) + " --start 1 --inc 1 --count 1 --device PDFFile -o " +
             quoted(dir.file("a.pdf")),
         "File not found: " + dir.file("missing.rtm") + "\n"},
        {printCommand("Form.rtm", "--start 1 --inc 1 --count 1", "HTMLFile", dir.file("a.htm")),
         "Unknown device HTMLFile"},
        {printCommand("Form.rtm", "--start 1 --inc 1 --count 1", "Screen", dir.file("a")),
         "The device Screen is the preview window"},
        {"print --template " + quoted(layout("Form.rtm")) + " --start 1 --inc 1 --count 1 --device PDFFile",
         "The device PDFFile writes a file: name it with -o"},
        {printCommand("Form.rtm", "--start 1 --inc 1 --count 1 --ids x.txt", "PDFFile", dir.file("a.pdf")),
         "Give the list as exactly one of --ids FILE, --csv FILE or --start S --inc N --count N"},
        {printCommand("Form.rtm", "--ids " + quoted(dir.file("none.txt")), "PDFFile", dir.file("a.pdf")),
         "File not found\n"},
        {printCommand("Form.rtm", "--start 1 --inc 1 --count 1", "PDFFile", dir.file("no/dir/a.pdf")),
         "Cannot create file " + dir.file("no/dir/a.pdf") + "\n"},
        {printCommand("Form.rtm", "--start '1\U0001F600' --inc 1 --count 1", "PDFFile", dir.file("a.pdf")),
         "cannot be stored: the list holds only Thai and Latin characters (code page 874)\n"},
    };
    for (const auto& c : cases) {
        const BatchResult result = runBatch(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << "\n" << result.err;
    }
    // Every case that names a.pdf fails before creating it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.pdf"))) << "nothing written after an error";
}

} // namespace
