/*
 * Tests the output devices that printPages feeds: the registry the print dialog lists, the PDF,
 * printer, graphic, text and archive devices, and how file devices fail. Most tests build a
 * PageList of numbered sample pages, create a device by name through printTo and inspect the
 * written file with the pdfinfo, pdffonts and pdftotext tools, QImage or a byte comparison. The
 * archive tests also read files back through PageArchiveReader and feed it damaged copies. Tests
 * that write files work inside a TempDir, whose file and write calls give the paths they use.
 */
#include "render_support.h"

#include "barcode/decoders.h"
#include "common/temp_dir.h"

#include "report/render/output_device.h"
#include "report/render/page_archive.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestrova;
using namespace kestrova::report;
using render_test::PageList;
using render_test::readFile;
using render_test::samplePage;

namespace {

void printTo(std::string_view device, const DeviceOptions& options, int pages = 2, PageRange range = {})
{
    // The tests that print through this helper expect page N of the source to carry the text "Page
    // N".
    PageList source(pages);
    // Only the tests that keep the default range expect every page to come out, so an empty
    // PageRange means the whole list here.
    const auto output = createDevice(device, options);
    printPages(source, *output, range);
}

DeviceOptions toFile(const std::string& fileName)
{
    // Only the file name is set; every other option keeps its default, which the tests rely on
    // unless they change a field.
    DeviceOptions options;
    options.fileName = fileName;
    return options;
}

// One expected registry row: the name the device is looked up by, the text the dialog shows, its
// default extension and whether it writes to a file.
struct DeviceCase {
    std::string_view name, description, extension;
    bool file;
};

TEST(OutputDevices, RegistryListsEveryDeviceForThePrintDialog)
{
    const DeviceCase expected[] = {
        {"Screen", "Screen", "", false},
        {"Printer", "Printer", "", false},
        {"PDFFile", "PDF File", "PDF", true},
        {"GraphicFile", "Graphic File", "BMP", true},
        {"TextFile", "Text File", "TXT", true},
        {"ReportTextFile", "Report Text File", "TXT", true},
        {"ArchiveFile", "Archive File", "RAF", true},
    };
    // Comparing the count first makes an unexpected extra device fail the test, which the loop
    // alone would not catch because it only looks up the expected names.
    ASSERT_EQ(outputDevices().size(), std::size(expected));
    for (const DeviceCase& c : expected) {
        const DeviceInfo* device = findDevice(c.name);
        ASSERT_NE(device, nullptr) << c.name;
        EXPECT_EQ(device->description, c.description) << c.name;
        EXPECT_EQ(device->defaultExtension, c.extension) << c.name;
        EXPECT_EQ(device->fileDevice, c.file) << c.name;
    }
    // Both lookups must return the same entry pointer, so findDevice compares names
    // case-insensitively.
    EXPECT_EQ(findDevice("pdffile"), findDevice("PDFFile")) << "names match without regard to case";
}

TEST(OutputDevices, RefusesUnknownDevicesAndTheScreenOutsideThePreview)
{
    // Returns the EDeviceError message, or "no error" when createDevice succeeds, so a single
    // EXPECT_EQ checks both the throw and its text; other exception types escape and fail the
    // test.
    const auto messageOf = [](std::string_view name) {
        try {
            createDevice(name, {});
        } catch (const EDeviceError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf("HTMLFile"), "Unknown device: HTMLFile");
    // Screen is registered, as the registry test shows, yet createDevice refuses it because its
    // pages only show in the preview.
    EXPECT_EQ(messageOf("Screen"), "The device Screen shows pages only in the preview window");
}

TEST(PdfDevice, EmbedsItsFontsAndKeepsThaiTextSearchable)
{
    const TempDir dir;
    const std::string pdf = dir.file("labels.pdf");
    printTo("PDFFile", toFile(pdf));

    // pdfinfo pads its labels, so the page count is matched with the exact spacing it prints.
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("297 x 420 pts"), std::string::npos) << "A6, which Qt rounds to whole points\n" << info;

    // Dropping the first two lines of pdffonts output leaves one line per font; each must contain
    // " yes " for the test to count that font as embedded.
    const std::string fonts = commandOutput("pdffonts '" + pdf + "' | tail -n +3");
    ASSERT_FALSE(fonts.empty());
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.find(" yes "), std::string::npos) << "every font embedded: " << line;

    // Finding the Thai name and surname in extracted text shows they were written as searchable
    // text and not only as drawn glyphs.
    const std::string text = commandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Page 2"), std::string::npos) << text;
    EXPECT_NE(text.find("สมชาย ใจดี"), std::string::npos) << text;
    EXPECT_NE(text.find("ศรีสุข"), std::string::npos) << text;
}

TEST(PrinterDevice, WritesItsPdfToAFileWhenAskedToPrintToFile)
{
    const TempDir dir;
    DeviceOptions options = toFile(dir.file("printed.pdf"));
    options.printToFile = true;
    options.copies = 2;
    // Three pages, range {2, 3} and two copies: the file must hold exactly two pages, so the copy
    // count does not add pages to the file, and page 1 must be absent.
    printTo("Printer", options, 3, {2, 3});
    const std::string info = commandOutput("pdfinfo '" + options.fileName + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << "pages 2 and 3 only\n" << info;
    const std::string text = commandOutput("pdftotext '" + options.fileName + "' -");
    EXPECT_EQ(text.find("Page 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 3"), std::string::npos) << text;
}

TEST(GraphicDevice, WritesOneImagePerPageAtTheResolution)
{
    const TempDir dir;
    DeviceOptions options = toFile(dir.file("out.png"));
    options.resolution = 100;
    // At 100 dpi a 105 x 148 mm page is 105 / 25.4 x 100 = 413.4 by 148 / 25.4 x 100 = 582.7
    // pixels, which the size check expects as 413 x 583, rounded to the nearest pixel.
    printTo("GraphicFile", options, 3);

    // The first page keeps the given name and later pages get "-N" before the extension, so three
    // pages give exactly three files and no "out-4.png".
    for (const char* name : {"out.png", "out-2.png", "out-3.png"}) {
        const QImage image(QString::fromStdString(dir.file(name)));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(413, 583)) << name << ": 105 x 148 mm at 100 dpi";
        // Pixel (79, 276) lies 79 / 100 x 25.4 = 20.1 mm across and 276 / 100 x 25.4 = 70.1 mm
        // down, just inside the square's corner.
        EXPECT_EQ(image.pixelColor(79, 276), QColor(200, 0, 0)) << name << ": inside the square at 20 x 70 mm";
        EXPECT_EQ(image.pixelColor(200, 500), QColor(Qt::white)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("out-4.png")));
}

TEST(GraphicDevice, ChoosesTheFormatByExtension)
{
    // Each case pairs the name given with the file expected on disk and the bytes that file must
    // start with.
    const struct {
        std::string name;
        std::string written;
        std::string magic;
    } cases[] = {
        {"a.bmp", "a.bmp", "BM"},  {"b.JPG", "b.JPG", "\xFF\xD8\xFF"}, {"c.jpeg", "c.jpeg", "\xFF\xD8\xFF"},
        {"d.tif", "d.tif", "II*"}, {"e.tiff", "e.tiff", "II*"},        {"f.png", "f.png", "\x89PNG"},
        {"g", "g.bmp", "BM"},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        DeviceOptions options = toFile(dir.file(c.name));
        // A low resolution keeps each of the seven images small, since only their leading bytes
        // are checked.
        options.resolution = 30;
        printTo("GraphicFile", options, 1);
        // The format follows the extension whatever its case, and a name without extension gets
        // ".bmp" added, as case "g" shows.
        EXPECT_EQ(readFile(dir.file(c.written)).substr(0, c.magic.size()), c.magic) << c.name;
    }
    EXPECT_THROW(printTo("GraphicFile", toFile(dir.file("h.gif"))), EDeviceError);
}

TEST(TextDevices, WriteTheTextOfEachPageInReadingOrder)
{
    using render_test::thaiName;
    using render_test::thaiSurname;
    const TempDir dir;
    printTo("TextFile", toFile(dir.file("plain.txt")));
    // Texts on one line are joined by a tab, each line ends in CRLF and an empty line separates
    // the pages.
    EXPECT_EQ(readFile(dir.file("plain.txt")), "Page 1\r\n" + thaiName + "\t" + thaiSurname + "\r\n" + "\r\n" +
                                                   "Page 2\r\n" + thaiName + "\t" + thaiSurname + "\r\n");

    // 10 characters to the inch, 6 lines: the heading at 10 mm across, 18.5 mm down (its middle) is cell 4 of
    // line 4; the names are on line 9 at cells 4 and 24. The name's sara ii takes no cell, so it spans 9 cells.
    printTo("ReportTextFile", toFile(dir.file("grid.txt")));
    const std::string page = [](int number) {
        return "\r\n\r\n\r\n\r\n    Page " + std::to_string(number) + "\r\n\r\n\r\n\r\n\r\n    " + thaiName +
               std::string(11, ' ') + thaiSurname + "\r\n";
    }(1);
    std::string second = page;
    second.replace(second.find("Page 1"), 6, "Page 2");
    // Unlike the plain text device, this one separates pages with a form feed and ends no line
    // after the last page's names.
    EXPECT_EQ(readFile(dir.file("grid.txt")), page + "\f" + second);
}

TEST(ArchiveDevice, ReadsBackEveryPageExactly)
{
    const TempDir dir;
    const std::string archive = dir.file("labels.raf");
    // The added image and dashed rounded-rectangle shape carry every kind of field those items
    // have, so the page comparison fails if any one is lost in the archive.
    Page withImage = samplePage(1);
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    withImage.items.push_back(ImageItem{"Logo", picture, {1000, 2000, 4000, 3000}, {1000, 2000, 2000, 3000}});
    withImage.items.push_back(ShapeItem{"Box",
                                        ShapeItem::Kind::RoundRectangle,
                                        {1, 2, 3, 4},
                                        QColor(1, 2, 3),
                                        PenSpec{QColor(4, 5, 6), 7, Qt::DashLine},
                                        8});
    {
        // The device is destroyed at the end of this block, after finish, so the archive is
        // complete before the reader opens it.
        const auto device = createDevice("ArchiveFile", toFile(archive));
        device->printPage(samplePage(0));
        device->printPage(withImage);
        device->finish();
    }
    PageArchiveReader reader(archive);
    ASSERT_EQ(reader.pageCount(), 2);
    EXPECT_EQ(*reader.page(1), withImage) << "pages can be read in any order";
    EXPECT_EQ(*reader.page(0), samplePage(0));
    // Two pages take indexes 0 and 1; index 2 is out of range.
    EXPECT_THROW(reader.page(2), ERangeError);
}

TEST(ArchiveDevice, RefusesWhatIsNotAnArchive)
{
    const TempDir dir;
    // Catching KestrovaError lets one helper report the missing-file message and the format
    // messages alike.
    const auto messageOf = [](const std::string& file) {
        try {
            PageArchiveReader reader(file);
        } catch (const KestrovaError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf(dir.file("missing.raf")), "File not found");
    EXPECT_EQ(messageOf(dir.write("text.raf", "KSTVPAGE but not an archive")), "Invalid Archive Format");
    // A text file and an empty file are both refused with the same format message.
    EXPECT_EQ(messageOf(dir.write("empty.raf", "")), "Invalid Archive Format");

    printTo("ArchiveFile", toFile(dir.file("good.raf")));
    const std::string good = readFile(dir.file("good.raf"));
    // Removing the last three bytes of a good archive must already make it unreadable.
    EXPECT_EQ(messageOf(dir.write("cut.raf", good.substr(0, good.size() - 3))), "Invalid Archive Format")
        << "a cut archive has lost its index";
    std::string later = good;
    // The test's own message names the byte changed here as the format version; the reader must
    // refuse version 2.
    later[11] = '\x02';
    EXPECT_EQ(messageOf(dir.write("later.raf", later)), "Invalid Archive Format") << "format version 2";
}

// A barcode path whose element count was damaged claims about a billion elements; reading it must fail at once
// instead of building gigabytes of path.
TEST(ArchiveDevice, RefusesADamagedPathWithoutExhaustingMemory)
{
    PageArchiveReader reader(KESTROVA_TEST_DATA "/damaged_path_count.raf");
    ASSERT_GT(reader.pageCount(), 0);
    // Pages are read in turn until one throws, so the test does not depend on which page holds the
    // damaged path; reading them all without an error fails it.
    try {
        for (int page = 0; page < reader.pageCount(); ++page)
            reader.page(page);
        FAIL() << "the damaged page was read";
    } catch (const EArchiveError& error) {
        EXPECT_STREQ(error.what(), "Invalid Archive Format");
    }
}

TEST(OutputDevices, AFailedJobLeavesNoFileAndKeepsTheOldOne)
{
    const TempDir dir;
    const std::string pdf = dir.write("old.pdf", "old content");
    {
        // The target already holds "old content", which an unfinished job must leave untouched.
        const auto device = createDevice("PDFFile", toFile(pdf));
        device->printPage(samplePage(0));
    } // destroyed without finish, as when a page fails
    EXPECT_EQ(readFile(pdf), "old content");
    // Counting the directory's entries catches any file the unfinished device left behind; only
    // old.pdf may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 1) << "no temporary file left";
}

TEST(OutputDevices, FileDevicesThatCannotCreateTheirFileSaySo)
{
    const TempDir dir;
    // An empty file made read-only: owner_read alone takes away write permission for the owner.
    const std::string readOnly = dir.write("locked.txt", "");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::string missingDirectory = dir.file("no/such/dir/out.pdf");
    // Each file device is tried with three names it cannot create: the read-only file, a path
    // through directories that do not exist and an empty name; every one must throw EInOutError
    // naming the file.
    for (const char* device : {"PDFFile", "TextFile", "ReportTextFile", "ArchiveFile"})
        for (const std::string& name : {readOnly, missingDirectory, std::string()}) {
            try {
                printTo(device, toFile(name));
                ADD_FAILURE() << device << " wrote " << name;
            } catch (const EInOutError& error) {
                EXPECT_EQ(std::string(error.what()), "Cannot create file " + name) << device;
            }
        }
}

} // namespace
