/*
 * Checks runPrintJob, which takes a page source and a PrintRequest holding a device name, options
 * and a page range. It makes the pages and reports progress through a callback, and a false return
 * from that callback cancels the job. The tests cover the range and the progress counts,
 * cancelling and a failing page on each file device, a range with no pages, and an unknown
 * printer. They also check that deviceOptionsFor takes its options from a layout's printer setup.
 */
#include "render_support.h"

#include "common/temp_dir.h"

#include "report/render/print_job.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestrova;
using namespace kestrova::report;
using render_test::PageList;
using render_test::readFile;

namespace {

// Builds a request that writes to fileName on the named device, with an optional page range.
PrintRequest toFile(std::string device, const std::string& fileName, PageRange range = {})
{
    PrintRequest request{std::move(device), {}, range};
    request.options.fileName = fileName;
    request.options.resolution = 30;
    return request;
}

// The files of a directory, by name.
std::vector<std::string> filesIn(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Sorted so the listing can be compared with an expected vector whatever order the directory
    // gives.
    std::sort(names.begin(), names.end());
    return names;
}

// Every device that writes a file; the cancel and failure tests run once for each of them.
const char* const fileDevices[] = {"PDFFile", "GraphicFile", "TextFile", "ReportTextFile", "ArchiveFile"};

} // namespace

TEST(PrintJob, SendsThePagesOfTheRangeAndTellsHowFarItHasCome)
{
    const TempDir dir;
    PageList pages(5);
    std::vector<std::pair<int, int>> told;
    // The range 2 to 4 of five pages is three pages, so the callback sees done counts 1, 2 and 3,
    // each with a total of 3, and Page 1 never reaches the file.
    const PrintOutcome outcome =
        runPrintJob(pages, toFile("TextFile", dir.file("list.txt"), {2, 4}), [&told](int done, int total) {
            told.emplace_back(done, total);
            return true;
        });
    EXPECT_EQ(outcome, PrintOutcome::Completed);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    const std::string text = readFile(dir.file("list.txt"));
    EXPECT_EQ(text.find("Page 1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 4\r\n"), std::string::npos) << text;
}

TEST(PrintJob, ACancelledJobLeavesNoFileAndTheEarlierOneWhole)
{
    for (const char* device : fileDevices) {
        const TempDir dir;
        const std::string earlier = "the list printed yesterday";
        dir.write("out.png", earlier);
        PageList pages(3);
        int told = 0;
        // The callback returns true after the first page (told is 1) and false after the second
        // (told is 2), which cancels the job before the third page.
        const PrintOutcome outcome = runPrintJob(pages, toFile(device, dir.file("out.png")), [&told](int, int) {
            return ++told < 2; // cancel after the second page
        });
        EXPECT_EQ(outcome, PrintOutcome::Cancelled) << device;
        EXPECT_EQ(told, 2) << device;
        // The file already there keeps its bytes, and no file from the cancelled job is left
        // beside it.
        EXPECT_EQ(readFile(dir.file("out.png")), earlier) << device;
        EXPECT_EQ(filesIn(dir.file("")), std::vector<std::string>{"out.png"}) << device << ": no page, no temporary";
    }
}

TEST(PrintJob, AFailingPageStopsTheJobWithItsErrorAndWritesNothing)
{
    for (const char* device : fileDevices) {
        const TempDir dir;
        // Four pages, failing at index 2, which the error names Page 3.
        PageList pages(4, 2);
        try {
            runPrintJob(pages, toFile(device, dir.file("out.png")));
            ADD_FAILURE() << device << ": no error";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "Page 3 cannot be made") << device;
        }
        EXPECT_TRUE(filesIn(dir.file("")).empty()) << device;
    }
}

TEST(PrintJob, ARangeWithoutPagesIsRefusedBeforeAnythingIsWritten)
{
    const TempDir dir;
    const struct {
        int pages;
        PageRange range;
    } cases[] = {{0, {}}, {3, {4, 6}}, {3, {3, 2}}};
    for (const auto& c : cases) {
        PageList pages(c.pages);
        try {
            runPrintJob(pages, toFile("PDFFile", dir.file("none.pdf"), c.range));
            ADD_FAILURE() << "no error for " << c.pages << " pages, " << c.range.from << "-" << c.range.to;
        } catch (const EDeviceError& error) {
            EXPECT_STREQ(error.what(), "No pages to print");
        }
    }
    EXPECT_TRUE(filesIn(dir.file("")).empty());
}

TEST(PrintJob, AnUnknownPrinterIsAnErrorNamingItAndNoOtherQueuePrints)
{
    PageList pages(1);
    PrintRequest request{"Printer", {}, {}};
    request.options.printerName = "NoSuchKestrovaPrinter";
    int pagesMade = 0;
    try {
        // The callback only counts pages; pagesMade staying at 0 shows that the printer lookup
        // fails before the first page is made.
        runPrintJob(pages, request, [&pagesMade](int, int) { return ++pagesMade > 0; });
        ADD_FAILURE() << "no error";
    } catch (const EDeviceError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchKestrovaPrinter"), std::string::npos) << error.what();
    }
    EXPECT_EQ(pagesMade, 0) << "the printer is looked up before any page is made";
}

TEST(PrintJob, DeviceOptionsComeFromTheLayoutsPrinterSetup)
{
    TppReport layout;
    layout.printerSetup().printerName = "Labels";
    layout.printerSetup().copies = 3;
    layout.printerSetup().documentName = "Slides";
    const DeviceOptions options = deviceOptionsFor(layout);
    EXPECT_EQ(options.printerName, "Labels");
    EXPECT_EQ(options.copies, 3);
    EXPECT_EQ(options.documentName, "Slides");
    EXPECT_TRUE(options.fileName.empty());
}
