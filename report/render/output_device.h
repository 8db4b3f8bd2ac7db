#pragma once

#include "display_list.h"

#include "common/errors.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report {

// Something that hands out pages by index: the page generator, or a page archive read back.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() = 0;
    // Raises ERangeError for an index outside 0 .. pageCount() - 1.
    virtual std::shared_ptr<const Page> page(int index) = 0;
    // The page for text search: at least its text items, with the same errors. A source that can make them
    // for less than the whole page does so.
    virtual std::shared_ptr<const Page> pageText(int index) { return page(index); }
};

// Where printed pages go. A device receives the pages one at a time and keeps none of them, so that a long
// list streams through in little memory. The PDF, text and archive devices write to a temporary file and put
// it in place only when `finish` succeeds, so a device destroyed without `finish` leaves no output behind;
// the graphic device puts each page's image in place as soon as it is drawn.
class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    virtual void printPage(const Page& page) = 0;
    virtual void finish() = 0;
};

// What a print job may set; each device reads the settings that concern it.
struct DeviceOptions {
    std::string fileName;    // file devices; the GraphicFile device numbers the pages after the first
    std::string printerName; // Printer: empty or "Default" for the system's default printer
    std::string documentName = "Report";
    int copies = 1;           // Printer
    bool collate = true;      // Printer: with several copies, each copy whole before the next
    double resolution = 300;  // GraphicFile, dots per inch
    bool printToFile = false; // Printer: write the printer's output as PDF to fileName instead (tests, no printer)
    // Files the job reads (the layout, the list): a file device refuses to write over any of them.
    std::vector<std::string> inputFiles;
    // Told of each file a file device has put in place, in order; the GraphicFile device writes several.
    std::function<void(const std::string& fileName)> fileWritten;
};

// The registry the print dialog lists. A file device writes a file; the others do not. "Screen" is the
// preview window, which draws the pages itself: it has no device object here.
struct DeviceInfo {
    std::string_view name;
    std::string_view description;
    std::string_view defaultExtension;
    bool fileDevice = false;
    std::unique_ptr<OutputDevice> (*create)(const DeviceOptions& options) = nullptr;
};

std::span<const DeviceInfo> outputDevices();
// The device of that name, matched without regard to case; nullptr when there is none.
const DeviceInfo* findDevice(std::string_view name);

// A device name that is not registered, or the Screen device asked for outside the preview.
class EDeviceError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Raises EDeviceError ("Unknown device: <name>", "The device <name> cannot print here") for a name without a
// device object; the device's own errors ("Cannot create file <name>", ...) on opening.
std::unique_ptr<OutputDevice> createDevice(std::string_view name, const DeviceOptions& options);

// Pages to print, counted from 1 as the print dialog shows them; zero means the first or last page.
struct PageRange {
    int from = 0;
    int to = 0;
};

using PrintProgress = std::function<void(int pagesDone, int pagesTotal)>;

// Sends the pages of the range to the device one at a time and finishes the device. Returns the number of
// pages printed.
int printPages(PageSource& source, OutputDevice& device, PageRange range = {}, const PrintProgress& progress = {});

} // namespace kestrova::report
