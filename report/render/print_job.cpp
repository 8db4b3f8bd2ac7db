/*
 * Sends a page range to an output device. The range is checked before the device is created, and
 * the pages go one at a time in order. The progress callback may stop the job after any page, and
 * only a job that reaches the end calls finish.
 */
#include "print_job.h"

#include "internal/devices.h"

namespace kestrova::report {

DeviceOptions deviceOptionsFor(const TppReport& report)
{
    const PrinterSetup& setup = report.printerSetup();
    DeviceOptions options;
    options.printerName = setup.printerName;
    options.documentName = setup.documentName;
    options.copies = setup.copies;
    return options;
}

PrintOutcome runPrintJob(PageSource& pages, const PrintRequest& request, const PrintJobProgress& progress)
{
    const internal::PageSpan span = internal::pagesToPrint(request.range, pages.pageCount());
    if (span.count() == 0)
        throw EDeviceError("No pages to print");
    // A device destroyed before it finishes throws away what it was given.
    const std::unique_ptr<OutputDevice> device = createDevice(request.deviceName, request.options);
    for (int number = span.first; number <= span.last; ++number) {
        // Span numbers count from 1, while the source's indexes count from 0.
        device->printPage(*pages.page(number - 1));
        if (progress && !progress(number - span.first + 1, span.count()))
            return PrintOutcome::Cancelled;
    }
    device->finish();
    return PrintOutcome::Completed;
}

} // namespace kestrova::report
