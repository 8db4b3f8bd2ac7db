#include "internal/devices.h"

#include "common/text.h"

#include <algorithm>
#include <array>

namespace kestrova::report {

std::span<const DeviceInfo> outputDevices()
{
    using namespace internal;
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

int printPages(PageSource& source, OutputDevice& device, PageRange range, const PrintProgress& progress)
{
    const int count = source.pageCount();
    const int first = std::max(1, range.from);
    const int last = range.to > 0 ? std::min(range.to, count) : count;
    const int total = std::max(0, last - first + 1);
    for (int number = first; number <= last; ++number) {
        device.printPage(*source.page(number - 1));
        if (progress)
            progress(number - first + 1, total);
    }
    device.finish();
    return total;
}

} // namespace kestrova::report
