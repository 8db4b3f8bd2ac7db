/*
 * Checks how kestrova-batch writes its outputs: in place into FIFOs and device nodes, through
 * symbolic links, never over one of its own inputs, and with no temporary file left after a
 * signal. throughFifo runs a command whose output is a FIFO while a second thread reads that FIFO.
 * namesIn lists a test directory so that each test can show no stray file remained. twoPages
 * builds a print command for 100 IDs that later tests send to several devices. Further tests cover
 * "--" ending the options, the page files of the graphic device and a layout path that is a
 * directory.
 */
#include "batch_process.h"

#include "common/files.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <vector>

using kestrova::readWholeFile;
namespace fs = std::filesystem;

namespace {

// What a FIFO receives while kestrova-batch runs. A run that never opens the FIFO leaves the reader waiting:
// a writer opened here for a moment lets it go.
std::string throughFifo(const std::string& fifo, const std::string& arguments, BatchResult& result)
{
    // Opening a FIFO for reading blocks until some writer opens it, so the reader starts on its
    // own thread before the program runs.
    auto reader = std::async(std::launch::async, [&] { return readWholeFile(fifo); });
    result = runBatch(arguments);
    // Every 10 ms the loop checks the reader. While the reader is still blocked, a nonblocking
    // writer opened and closed at once releases its open and ends its read at end of file. That
    // open fails while no reader is waiting, and the loop simply tries again.
    while (reader.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
    return reader.get();
}

std::vector<std::string> namesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    // dir.file("") ends in a separator, so its parent_path is the test directory itself.
    for (const auto& entry : fs::directory_iterator(fs::path(dir.file("")).parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string twoPages(const std::string& device, const std::string& output)
{
    // At the 70 labels a page that the print tests count, 100 IDs fill two pages.
    return "print --template " + quoted(layout("BForm.rtm")) + " --start 12345600000 --inc 1 --count 100 --device " +
           device + " --resolution 20 -o " + quoted(output);
}

} // namespace

TEST(BatchOutputs, FifosAndDevicesAreWrittenToNeverReplaced)
{
    TempDir dir;
    const std::string ids = dir.write("ids.txt", "00000000001\r\n");
    const std::string fifo = dir.file("pipe");
    // One FIFO serves every case, and each case gets its own reader.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string arguments;
        std::string starts;
    } cases[] = {
        {"qr hello -o " + fifo, "\x89PNG"},
        {"import " + ids + " --text " + fifo, "00000000001082\r\n"},
        {"import " + ids + " --xlsx " + fifo, "PK"},
        {twoPages("PDFFile", fifo), "%PDF"},
    };
    for (const auto& c : cases) {
        BatchResult result;
        const std::string bytes = throughFifo(fifo, c.arguments, result);
        EXPECT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        EXPECT_TRUE(bytes.starts_with(c.starts)) << c.arguments;
        EXPECT_TRUE(fs::is_fifo(fifo)) << c.arguments << " replaced the FIFO";
    }
    // Making a character device needs privilege, so this part runs only as root.
    if (::geteuid() == 0) {
        // A copy of /dev/null: the very device that root could otherwise replace with a file.
        const std::string node = dir.file("null");
        ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        const std::vector<std::string> commands{"import " + ids + " --xlsx " + node, "qr hello -o " + node,
                                                "import " + ids + " --text " + node, twoPages("TextFile", node)};
        for (const std::string& arguments : commands) {
            const BatchResult result = runBatch(arguments);
            EXPECT_EQ(result.status, 0) << arguments << ": " << result.err;
            EXPECT_TRUE(fs::is_character_file(node)) << arguments << " replaced the device";
        }
    }
    // In sorted order "null" falls between "ids.txt" and "pipe", hence the insert at index 1.
    std::vector<std::string> expected{"ids.txt", "pipe"};
    if (::geteuid() == 0)
        expected.insert(expected.begin() + 1, "null");
    EXPECT_EQ(namesIn(dir), expected) << "no temporary file stays behind";
}

TEST(BatchOutputs, ASymbolicLinkIsFollowed)
{
    TempDir dir;
    const std::string ids = dir.write("ids.txt", "00000000001\r\n");
    dir.write("list.txt", "earlier");
    // The link target is relative, so it resolves inside the test directory.
    fs::create_symlink("list.txt", dir.file("link.txt"));
    const BatchResult result = runBatch("import " + ids + " --text " + dir.file("link.txt"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    // list.txt receives the export, while link.txt must still be a link.
    EXPECT_EQ(readWholeFile(dir.file("list.txt")), "00000000001082\r\n");
}

TEST(BatchOutputs, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten)
{
    TempDir dir;
    const std::string specimens = "66-12345,First,Last,HN0001,Biopsy\r\n";
    const std::string csv = dir.write("same.csv", specimens);
    // A second name for the same file, so the refusal must compare files, not path strings.
    fs::create_hard_link(csv, dir.file("other-name.csv"));
    const std::string layoutText = readWholeFile(layout("BForm.rtm"));
    const std::string form = dir.write("Form.rtm", layoutText);
    const std::string ids = dir.write("ids.txt", "00000000001\r\n");
    const auto print = [&](const std::string& device, const std::string& output) {
        return "print --template " + form + " --ids " + ids + " --device " + device + " -o " + output;
    };
    // The cases are an import onto its own input, a workbook onto a hard link of the input, and
    // prints whose output is the layout or the ID list.
    const struct {
        std::string arguments;
        std::string output;
        std::string input;
    } cases[] = {
        {"import " + csv + " --text " + csv, csv, csv},
        {"import " + csv + " --xlsx " + dir.file("other-name.csv"), dir.file("other-name.csv"), csv},
        {print("PDFFile", form), form, form},
        {print("TextFile", ids), ids, ids},
    };
    for (const auto& c : cases) {
        const BatchResult result = runBatch(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments;
        EXPECT_NE(result.err.find("Cannot write to " + c.output + ": it is the input file " + c.input +
                                  "; nothing was written"),
                  std::string::npos)
            << c.arguments << ": " << result.err;
    }
    // After every refusal the inputs keep their bytes and the directory has gained no file.
    EXPECT_EQ(readWholeFile(csv), specimens);
    EXPECT_EQ(readWholeFile(form), layoutText);
    EXPECT_EQ(readWholeFile(ids), "00000000001\r\n");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"Form.rtm", "ids.txt", "other-name.csv", "same.csv"}));
}

TEST(BatchOutputs, AStoppedExportLeavesTheEarlierFileAndNoTemporary)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        TempDir dir;
        std::string lines;
        for (int i = 0; i < 300000; ++i)
            lines += "12345678901\n";
        const std::string ids = dir.write("ids.txt", lines);
        const std::string workbook = dir.write("out.xlsx", "earlier");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(KESTROVA_BATCH, KESTROVA_BATCH, "import", ids.c_str(), "--xlsx", workbook.c_str(), nullptr);
            ::_exit(127);
        }
        // Stopped as soon as its temporary file is there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Three names mean ids.txt, out.xlsx and the program's temporary file. Polling gives up
        // after 60 seconds.
        while (namesIn(dir).size() < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(namesIn(dir).size(), 3U) << "no temporary file appeared";
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The program must die by the same signal rather than exit, with its temporary file
        // already removed and out.xlsx left as it was.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal;
        EXPECT_EQ(readWholeFile(workbook), "earlier");
        EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"ids.txt", "out.xlsx"})) << "signal " << signal;
    }
}

TEST(BatchOutputs, DoubleDashEndsTheOptions)
{
    TempDir dir;
    dir.write("-list.txt", "00000000001\r\n");
    const fs::path before = fs::current_path();
    // The test directory becomes the working directory so that the relative name "-list.txt" is
    // found. The old directory is restored before any check.
    fs::current_path(fs::path(dir.file("")).parent_path());
    const BatchResult result = runBatch("import -- -list.txt");
    fs::current_path(before);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "00000000001082\r\n");
}

TEST(BatchOutputs, TheGraphicDeviceNamesTheFilesItWroteAndLeavesOthers)
{
    TempDir dir;
    const std::string earlier = dir.write("labels-3.png", "an earlier run's third page");
    const BatchResult result = runBatch(twoPages("GraphicFile", dir.file("labels.png")));
    EXPECT_EQ(result.status, 0) << result.err;
    // Pages after the first get "-2", "-3" and so on before the extension. With two pages,
    // labels-3.png is left untouched.
    EXPECT_EQ(result.out, "Wrote " + dir.file("labels.png") + "\nWrote " + dir.file("labels-2.png") + "\n");
    EXPECT_EQ(readWholeFile(earlier), "an earlier run's third page");
}

TEST(BatchOutputs, ALayoutThatIsADirectorySaysSo)
{
    TempDir dir;
    // dir.file("") is the directory path itself, passed as the layout.
    const BatchResult result = runBatch("print --template " + dir.file("") + " --start 1 --inc 1 --count 1 " +
                                        "--device PDFFile -o " + dir.file("out.pdf"));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("File not found: " + dir.file("") + " (it is a directory)\n"), std::string::npos)
        << result.err;
}
