#pragma once

#include "output_device.h"

#include "report/model/report_definition.h"

#include <functional>
#include <string>

namespace kestrova::report {

// What the print dialog or the command line chose: a registered device other than "Screen", its settings and
// the pages.
struct PrintRequest {
    std::string deviceName;
    DeviceOptions options; // start from deviceOptionsFor(report)
    PageRange range;
};

// The device settings a layout stores in its printer setup: printer, copies and document name.
DeviceOptions deviceOptionsFor(const TppReport& report);

// Told after each page; returning false cancels the job.
using PrintJobProgress = std::function<bool(int pagesDone, int pagesTotal)>;

enum class PrintOutcome { Completed, Cancelled };

// The one print job of the program, for the preview's Print button and kestrova-batch alike: opens the device,
// sends it the pages of the range one at a time and finishes it. A cancelled or failed job leaves no file and
// no earlier file at that name damaged, and sends nothing to a printer. Raises EDeviceError "No pages to print"
// when the range holds no page (before the device is opened), the device's errors ("Printer not found: <name>",
// "Cannot create file <name>", ...) and the errors of page generation as they arise.
PrintOutcome runPrintJob(PageSource& pages, const PrintRequest& request, const PrintJobProgress& progress = {});

} // namespace kestrova::report
