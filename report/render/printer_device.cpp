#include "internal/devices.h"
#include "page_painter.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace kestrova::report::internal {

namespace {

// The system's printer through Qt (CUPS here). The job's pages carry their own margins, so the printer
// prints the whole sheet.
class PrinterDevice : public OutputDevice {
public:
    explicit PrinterDevice(const DeviceOptions& options) : printer_(QPrinter::HighResolution)
    {
        if (!options.printerName.empty() && options.printerName != "Default")
            printer_.setPrinterName(QString::fromStdString(options.printerName));
        if (options.printToFile) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(QString::fromStdString(options.fileName));
        }
        printer_.setDocName(QString::fromStdString(options.documentName));
        printer_.setCopyCount(std::max(1, options.copies));
        printer_.setFullPage(true);
        description_ = options.printToFile ? options.fileName : options.printerName;
    }

    void printPage(const Page& page) override
    {
        printer_.setPageSize(pageSizeOf(page));
        if (!painter_) {
            painter_.emplace();
            if (!painter_->begin(&printer_))
                throw EDeviceError("Cannot print to " + description_);
        } else if (!printer_.newPage()) {
            throw EDeviceError("Cannot print to " + description_);
        }
        drawPage(*painter_, page, scaleForResolution(printer_.resolution()));
    }

    void finish() override
    {
        if (painter_ && !painter_->end())
            throw EDeviceError("Cannot print to " + description_);
    }

private:
    QPrinter printer_;
    std::optional<QPainter> painter_;
    std::string description_;
};

} // namespace

std::unique_ptr<OutputDevice> createPrinterDevice(const DeviceOptions& options)
{
    return std::make_unique<PrinterDevice>(options);
}

} // namespace kestrova::report::internal
