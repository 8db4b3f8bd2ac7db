/*
 * Runs the import command of kestrova-batch on a temporary list file and checks its exit status,
 * standard output and standard error. An import reads a plain ID file or a .csv specimen file.
 * With no export option it writes each record as a text line to standard output, and --text and
 * --xlsx send the list to named files instead. The last test runs the program under an
 * address-space limit, forking and executing it directly so that the limit binds only the child.
 */
#include "batch_process.h"
#include "tests/common/temp_dir.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>

using kestrova::readWholeFile;

namespace {
// Two CRLF specimen lines of five comma-separated fields each; cases append broken lines to them
// so that an import fails partway.
const std::string specimens = "66-12345,First,Last,HN0001,Biopsy\r\n67-00123,Given,Family,HN 9,Skin\r\n";
} // namespace

struct BatchImportCase {
    std::string_view what;
    std::string fileName;
    std::string content;
    int status;
    std::string out;
    std::string err;
};

TEST(BatchImport, ReadsAsTheOpenButtonDoesAndWritesTheTextList)
{
    // Each expected line is an ID of at most 11 characters followed by three digits the program
    // adds. A plain line keeps its first 11 characters, so with the upper-case .CSV extension
    // "66-12345,First" gives "66-12345,Fi" + "112", and a shorter line such as "12345" stays
    // whole. A .csv line gives "66123450000" + "032". The bracketed index is 3 for a line of three
    // fields and 1 for an empty line.
    const BatchImportCase cases[] = {
        {"plain IDs", "ids.txt", "00000000001\r\n12345", 0, "00000000001082\r\n12345145\r\n", ""},
        {"a CSV specimen file", "list.csv", specimens, 0, "66123450000032\r\n67001230000128\r\n", ""},
        {"upper-case .CSV is plain", "list.CSV", specimens, 0, "66-12345,Fi112\r\n67-00123,Gi192\r\n", ""},
        // On a failed import the list as far as it was read is still written, its pending record settled.
        {"a short CSV line", "short.csv", specimens + "66-22222,Ann,Lee\r\n", 1,
         "66123450000032\r\n67001230000128\r\n\r\n", "List index out of bounds (3)\n"},
        {"a trailing empty line", "trailing.csv", specimens + "\r\n", 1, "66123450000032\r\n67001230000128\r\n\r\n",
         "List index out of bounds (1)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const BatchResult result = runBatch("import " + dir.write(c.fileName, c.content));
        EXPECT_EQ(result.status, c.status) << c.what << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
    }
}

TEST(BatchImport, AMissingFileGivesAnEmptyListAndStatusOne)
{
    TempDir dir;
    const BatchResult result = runBatch("import " + dir.file("missing.txt") + " --text " + dir.file("out.TXT"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "File not found\n");
    EXPECT_EQ(readWholeFile(dir.file("out.TXT")), "");
}

TEST(BatchImport, WritesTheNamedExportsOnly)
{
    TempDir dir;
    const std::string csv = dir.write("list.csv", specimens);
    const BatchResult both =
        runBatch("import " + csv + " --text " + dir.file("out.TXT") + " --xlsx " + dir.file("sub/out.XLSX"));
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, "") << "nothing goes to standard output when an export is named";
    EXPECT_EQ(readWholeFile(dir.file("out.TXT")), "66123450000032\r\n67001230000128\r\n");
    EXPECT_EQ(readWholeFile(dir.file("sub/out.XLSX")).substr(0, 2), "PK") << "a workbook is a zip package";

    const BatchResult workbookOnly = runBatch("import " + csv + " --xlsx " + dir.file("only.XLSX"));
    EXPECT_EQ(workbookOnly.status, 0) << workbookOnly.err;
    EXPECT_EQ(workbookOnly.out, "");
    EXPECT_TRUE(std::filesystem::exists(dir.file("only.XLSX")));
}

TEST(BatchImport, ExportErrorsAndUsageMistakesGiveStatusOne)
{
    TempDir dir;
    const std::string ids = dir.write("ids.txt", "00000000001\r\n");
    const BatchResult badTarget = runBatch("import " + ids + " --text " + dir.file("missing/out.TXT"));
    EXPECT_EQ(badTarget.status, 1);
    EXPECT_EQ(badTarget.err, "Path not found\n");

    const BatchResult noFile = runBatch("import");
    EXPECT_EQ(noFile.status, 1);
    EXPECT_NE(noFile.err.find("Usage: kestrova-batch import FILE [--text OUT.TXT] [--xlsx OUT.XLSX]"),
              std::string::npos)
        << noFile.err;
    // Naming two input files is a usage mistake as well.
    EXPECT_EQ(runBatch("import " + ids + " " + ids).status, 1);
}

TEST(BatchImport, ALineOfAnyLengthTakesLittleMemory)
{
    TempDir dir;
    // NOLINTNEXTLINE(bugprone-string-constructor): a field far longer than any width is the point
    const std::string csv = dir.write("long.csv", "66-12345," + std::string(50'000'000, 'N') + ",Last,HN1,Skin\r\n");
    const BatchResult result = runBatch("import " + csv);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "66123450000032\r\n");
}

TEST(BatchImport, RunningOutOfMemorySaysSoAndWritesWhatWasRead)
{
#if defined(__SANITIZE_ADDRESS__)
    // GTEST_SKIP returns from the test body, so nothing below runs under the sanitizer.
    GTEST_SKIP() << "the address sanitizer cannot run under a memory limit";
#endif
    TempDir dir;
    std::string lines;
    // 4,000,000 lines of 12 bytes make about 48 MB of input, and each line gives a 16-byte record
    // "00000000001082\r\n" in the output.
    for (int i = 0; i < 4'000'000; ++i)
        lines += "00000000001\n";
    const std::string ids = dir.write("ids.txt", lines);
    lines = {};
    const std::string list = dir.file("list.txt");
    // The child sets the limit, sends its standard error to the file err and replaces itself with
    // kestrova-batch; status 127 appears only if execl fails.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the program (about 80 MB of address space) and a list of about a million records, not for
        // four million.
        const rlimit memory{160u << 20, 160u << 20};
        ::setrlimit(RLIMIT_AS, &memory);
        const int err = ::open(dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, 2);
        ::execl(KESTROVA_BATCH, KESTROVA_BATCH, "import", ids.c_str(), "--text", list.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string err = readWholeFile(dir.file("err"));
    EXPECT_TRUE(err.starts_with("Out of memory: the list holds the ")) << err;
    const std::string written = readWholeFile(list);
    // Each record is 16 bytes, so a list of 1,000,000 records is 16,000,000 bytes, and the message
    // must name exactly the count that was written.
    const std::size_t records = written.size() / 16;
    EXPECT_EQ(err,
              "Out of memory: the list holds the " + std::to_string(records) + " records read before memory ran out\n");
    EXPECT_GT(records, 0u);
}
