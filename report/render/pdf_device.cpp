#include "internal/devices.h"
#include "internal/output_file.h"
#include "page_painter.h"

#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace kestrova::report::internal {

namespace {

// PDF coordinates are points; 1200 painter units to the inch keep sub-micrometre positions exact enough.
constexpr int pdfResolution = 1200;

// QPdfWriter embeds the subset of every font it draws with (Thai fallback fonts included) and writes the
// text as Unicode, so the text of the PDF can be searched and copied.
class PdfDevice : public OutputDevice {
public:
    explicit PdfDevice(const DeviceOptions& options) : file_(options.fileName), writer_(&file_.device())
    {
        writer_.setResolution(pdfResolution);
        writer_.setTitle(QString::fromStdString(options.documentName));
        writer_.setCreator(QStringLiteral("Kestrova"));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    void printPage(const Page& page) override
    {
        writer_.setPageSize(pageSizeOf(page));
        if (!painter_) {
            painter_.emplace();
            if (!painter_->begin(&writer_))
                throw EInOutError("Cannot create file " + file_.fileName());
        } else {
            writer_.newPage();
        }
        drawPage(*painter_, page, scaleForResolution(pdfResolution));
    }

    void finish() override
    {
        if (painter_)
            painter_->end();
        file_.commit();
    }

private:
    OutputFile file_;
    QPdfWriter writer_;
    std::optional<QPainter> painter_;
};

} // namespace

std::unique_ptr<OutputDevice> createPdfDevice(const DeviceOptions& options)
{
    return std::make_unique<PdfDevice>(options);
}

} // namespace kestrova::report::internal
