#include "internal/devices.h"
#include "internal/output_file.h"
#include "page_painter.h"

#include "common/numbers.h"
#include "common/text.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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
// extension ("out.png", "out-2.png"). A name without an extension gets the device's default, ".bmp". The
// images wait in one spool file until the job finishes and are then put in place, each written safely, so
// that a cancelled or failed job leaves no image behind and replaces none.
class GraphicDevice : public OutputDevice {
public:
    explicit GraphicDevice(const DeviceOptions& options) : options_(options), resolution_(options.resolution)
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
        // A file that cannot be written is reported before any page is drawn; it is opened once, since a FIFO
        // opened and closed would tell its reader that the output had ended.
        firstFile_.emplace(pageFileName(1).toStdString(), options_);
        if (!spool_.open())
            throw EInOutError("Cannot create file " + options.fileName + ": no room to hold the pages");
        spoolListing_.emplace(spool_.fileName().toStdString());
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
        // Encoded apart first: some image writers seek on their device as if they owned it from the start.
        QBuffer encoded;
        encoded.open(QIODevice::WriteOnly);
        QImageWriter writer(&encoded, format_);
        if (!writer.write(image))
            throw EInOutError("Cannot write file " + pageFileName(pageCount() + 1).toStdString() + ": " +
                              writer.errorString().toStdString());
        if (spool_.write(encoded.data()) != encoded.size())
            throw EInOutError("Cannot write file " + pageFileName(pageCount() + 1).toStdString() + ": " +
                              spool_.errorString().toStdString());
        pageEnds_.push_back(spool_.pos());
    }

    void finish() override
    {
        if (!spool_.seek(0))
            throw EInOutError("Cannot read back the pages: " + spool_.errorString().toStdString());
        qint64 start = 0;
        for (int page = 0; page < pageCount(); ++page) {
            const qint64 end = pageEnds_[static_cast<std::size_t>(page)];
            std::optional<OutputFile> later;
            OutputFile& file = page == 0 ? *firstFile_ : later.emplace(pageFileName(page + 1).toStdString(), options_);
            const QByteArray bytes = spool_.read(end - start);
            if (bytes.size() != end - start)
                throw EInOutError("Cannot read back the pages: " + spool_.errorString().toStdString());
            if (file.device().write(bytes) != bytes.size())
                throw EInOutError("Cannot write file " + file.fileName() + ": " +
                                  file.device().errorString().toStdString());
            file.commit();
            start = end;
        }
    }

private:
    int pageCount() const { return static_cast<int>(pageEnds_.size()); }
    QString pageFileName(int number) const
    {
        return number == 1 ? base_ + '.' + suffix_ : base_ + '-' + QString::number(number) + '.' + suffix_;
    }

    DeviceOptions options_;
    double resolution_;
    const char* format_ = nullptr;
    QString base_;
    QString suffix_;
    std::optional<OutputFile> firstFile_;
    QTemporaryFile spool_;
    std::optional<TemporaryFileListing> spoolListing_; // removed if the program is stopped by a signal
    std::vector<qint64> pageEnds_;                     // where each page's image ends in the spool file
};

} // namespace

std::unique_ptr<OutputDevice> createGraphicDevice(const DeviceOptions& options)
{
    return std::make_unique<GraphicDevice>(options);
}

} // namespace kestrova::report::internal
