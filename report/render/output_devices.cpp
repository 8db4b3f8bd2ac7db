/*
 * Holds the table of output devices the print dialog lists and finds a device in it by name,
 * ignoring case. It creates a device's object when the device has one. It also sends a range of
 * pages from a page source to a device, reporting progress, and finishes the device.
 */
#include "internal/devices.h"

#include "common/text.h"

#include <algorithm>
#include <array>

namespace kestrova::report {

std::span<const DeviceInfo> outputDevices()
{
    using namespace internal;
    // The devices are listed in this order; Screen has no create function.
    static constexpr std::array devices = {
        DeviceInfo{"Screen", "Screen", "", false, nullptr},
        DeviceInfo{"Printer", "Printer", "", false, createPrinterDevice},
        DeviceInfo{"PDFFile", "PDF File", "PDF", true, createPdfDevice},
        DeviceInfo{"GraphicFile", "Graphic File", "BMP", true, createGraphicDevice},
        DeviceInfo{"TextFile", "Text File", "TXT", true, createTextDevice},
        DeviceInfo{"ReportTextFile", "Report Text File", "TXT", true, createReportTextDevice},
        DeviceInfo{"ArchiveFile", "Archive File", "RAF", true, createArchiveDevice},
    };
    return devices;
}

const DeviceInfo* findDevice(std::string_view name)
{
    const auto devices = outputDevices();
    // Returns the first entry whose name matches.
    const auto found = std::find_if(devices.begin(), devices.end(), [name](const DeviceInfo& device) {
        return sameTextIgnoringCase(device.name, name);
    });
    return found == devices.end() ? nullptr : &*found;
}

std::unique_ptr<OutputDevice> createDevice(std::string_view name, const DeviceOptions& options)
{
    const DeviceInfo* device = findDevice(name);
    if (!device)
        throw EDeviceError("Unknown device: " + std::string(name));
    if (!device->create)
        throw EDeviceError("The device " + std::string(device->name) + " shows pages only in the preview window");
    return device->create(options);
}

internal::PageSpan internal::pagesToPrint(PageRange range, int pageCount)
{
    // {0, 0} over 5 pages gives 1..5, and {3, 10} gives 3..5. {4, 2} gives first 4 and last 2,
    // which counts 0 pages.
    return {std::max(1, range.from), range.to > 0 ? std::min(range.to, pageCount) : pageCount};
}

int printPages(PageSource& source, OutputDevice& device, PageRange range, const PrintProgress& progress)
{
    const internal::PageSpan span = internal::pagesToPrint(range, source.pageCount());
    for (int number = span.first; number <= span.last; ++number) {
        // Page numbers count from 1 and source indexes from 0.
        device.printPage(*source.page(number - 1));
        if (progress)
            progress(number - span.first + 1, span.count());
    }
    // Called even when the range holds no page. An error from a page or the device skips this
    // call.
    device.finish();
    return span.count();
}

} // namespace kestrova::report
