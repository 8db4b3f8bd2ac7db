#include "internal/cups_queue.h"
#include "internal/devices.h"
#include "internal/output_file.h"
#include "internal/pdf_pages.h"

#include <QDir>
#include <QTemporaryFile>

#include <optional>

namespace kestrova::report::internal {

namespace {

// The job's options as the printer needs them: the paper of the pages, the copies and their order.
std::vector<CupsQueue::Option> jobOptions(const DeviceOptions& options, const QPageSize& paper)
{
    std::vector<CupsQueue::Option> job{{"media", paper.key().toStdString()}};
    if (options.copies > 1) {
        job.push_back({"copies", std::to_string(options.copies)});
        job.push_back({"Collate", options.collate ? "True" : "False"});
    }
    return job;
}

// The system's printer through CUPS. The pages are drawn into a PDF spooled to a temporary file, which goes
// to the queue as one job when the device finishes; a job cancelled or failed before that sends nothing and
// its spool file is removed. With printToFile the PDF is written to the file named instead (tests, and
// machines without a printer).
class PrinterDevice : public OutputDevice {
public:
    explicit PrinterDevice(const DeviceOptions& options) : options_(options)
    {
        if (options.printToFile) {
            file_.emplace(options.fileName, options);
            pages_.emplace(file_->device(), options.documentName);
            return;
        }
        queue_.emplace(options.printerName);
        if (!spool_.open())
            throw EDeviceError("Cannot print to " + queue_->name() + ": cannot make a spool file in " +
                               QDir::tempPath().toStdString() + ": " + spool_.errorString().toStdString());
        spoolListing_.emplace(spool_.fileName().toStdString());
        pages_.emplace(spool_, options.documentName);
    }

    void printPage(const Page& page) override
    {
        if (!paper_)
            paper_ = pageSizeOf(page);
        if (!pages_->add(page))
            throw EDeviceError("Cannot print to " + (queue_ ? queue_->name() : options_.fileName));
    }

    void finish() override
    {
        pages_->end();
        if (file_) {
            file_->commit();
            return;
        }
        if (!spool_.flush())
            throw EDeviceError("Cannot print to " + queue_->name() + ": " + spool_.errorString().toStdString());
        queue_->printFile(spool_.fileName().toStdString(), options_.documentName,
                          jobOptions(options_, paper_.value_or(QPageSize(QPageSize::A4))));
    }

private:
    DeviceOptions options_;
    std::optional<CupsQueue> queue_;
    QTemporaryFile spool_;
    std::optional<TemporaryFileListing> spoolListing_; // removed if the program is stopped by a signal
    std::optional<OutputFile> file_;
    std::optional<PdfPages> pages_; // draws into the spool or the file, so it must go first
    std::optional<QPageSize> paper_;
};

} // namespace

std::unique_ptr<OutputDevice> createPrinterDevice(const DeviceOptions& options)
{
    return std::make_unique<PrinterDevice>(options);
}

} // namespace kestrova::report::internal
