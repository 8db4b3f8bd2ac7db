/*
 * Writes pages into a PDF. PdfDevice opens the output file and hands its device to PdfPages, which
 * begins a painter on the first page, starts a new PDF page for each later one and draws every
 * page at the PDF resolution. finish ends the painter, then commits the file.
 */
#include "internal/devices.h"
#include "internal/output_file.h"
#include "internal/pdf_pages.h"
#include "page_painter.h"

namespace kestrova::report::internal {

namespace {

// PDF coordinates are points; 1200 painter units to the inch keep sub-micrometre positions exact enough.
constexpr int pdfResolution = 1200;

class PdfDevice : public OutputDevice {
public:
    explicit PdfDevice(const DeviceOptions& options)
        : file_(options.fileName, options), pages_(file_.device(), options.documentName)
    {
    }

    void printPage(const Page& page) override
    {
        if (!pages_.add(page))
            throw EInOutError("Cannot create file " + file_.fileName());
    }

    void finish() override
    {
        pages_.end();
        file_.commit();
    }

private:
    // Declared before pages_, so the file is built before the writer that draws into it and is
    // destroyed after it.
    OutputFile file_;
    PdfPages pages_;
};

} // namespace

PdfPages::PdfPages(QIODevice& output, const std::string& title) : writer_(&output)
{
    writer_.setResolution(pdfResolution);
    writer_.setTitle(QString::fromStdString(title));
    writer_.setCreator(QStringLiteral("Kestrova"));
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool PdfPages::add(const Page& page)
{
    // Set before begin or newPage, so that each page gets its own paper size.
    writer_.setPageSize(pageSizeOf(page));
    if (!painter_) {
        painter_.emplace();
        if (!painter_->begin(&writer_))
            return false;
    } else {
        writer_.newPage();
    }
    drawPage(*painter_, page, scaleForResolution(pdfResolution));
    return true;
}

void PdfPages::end()
{
    if (painter_)
        painter_->end();
}

std::unique_ptr<OutputDevice> createPdfDevice(const DeviceOptions& options)
{
    return std::make_unique<PdfDevice>(options);
}

} // namespace kestrova::report::internal
