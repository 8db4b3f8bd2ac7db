#include "internal/devices.h"
#include "internal/output_file.h"
#include "page_painter.h"

#include "common/numbers.h"
#include "common/text.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <array>
#include <cmath>
#include <string>

namespace kestrova::report::internal {

namespace {

struct ImageFormat {
    std::string_view extension;
    const char* writerFormat;
};

constexpr std::array imageFormats = {
    ImageFormat{"bmp", "bmp"},   ImageFormat{"png", "png"},  ImageFormat{"jpg", "jpeg"},
    ImageFormat{"jpeg", "jpeg"}, ImageFormat{"tif", "tiff"}, ImageFormat{"tiff", "tiff"},
};

// One image file per page: the first under the name given, the next ones with "-2", "-3", ... before the
// extension ("out.png", "out-2.png"). A name without an extension gets the device's default, ".bmp".
class GraphicDevice : public OutputDevice {
public:
    explicit GraphicDevice(const DeviceOptions& options) : resolution_(options.resolution)
    {
        if (resolution_ <= 0)
            throw EDeviceError("The resolution must be more than 0 dots per inch");
        const QFileInfo name(QString::fromStdString(options.fileName));
        base_ = name.filePath();
        suffix_ = name.suffix();
        if (suffix_.isEmpty())
            suffix_ = QStringLiteral("bmp");
        else
            base_.chop(suffix_.size() + 1);
        for (const ImageFormat& format : imageFormats)
            if (sameTextIgnoringCase(suffix_.toStdString(), format.extension))
                format_ = format.writerFormat;
        if (!format_)
            throw EDeviceError("Graphic files are BMP, PNG, JPEG or TIFF files: " + options.fileName);
    }

    void printPage(const Page& page) override
    {
        const double scale = scaleForResolution(resolution_);
        QImage image(static_cast<int>(std::lround(page.size.width() * scale)),
                     static_cast<int>(std::lround(page.size.height() * scale)), QImage::Format_RGB32);
        if (image.isNull())
            throw EDeviceError("The page is too large for an image at " + FloatText(resolution_) + " dots per inch");
        image.fill(Qt::white);
        const int dotsPerMetre = static_cast<int>(std::lround(resolution_ / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            QPainter painter(&image);
            drawPage(painter, page, scale);
        }
        ++written_;
        const QString fileName =
            written_ == 1 ? base_ + '.' + suffix_ : base_ + '-' + QString::number(written_) + '.' + suffix_;
        OutputFile file(fileName.toStdString());
        QImageWriter writer(&file.device(), format_);
        if (!writer.write(image))
            throw EInOutError("Cannot write file " + file.fileName() + ": " + writer.errorString().toStdString());
        file.commit();
    }

    void finish() override {}

private:
    double resolution_;
    const char* format_ = nullptr;
    QString base_;
    QString suffix_;
    int written_ = 0;
};

} // namespace

std::unique_ptr<OutputDevice> createGraphicDevice(const DeviceOptions& options)
{
    return std::make_unique<GraphicDevice>(options);
}

} // namespace kestrova::report::internal
