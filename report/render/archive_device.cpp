#include "internal/archive_layout.h"
#include "internal/devices.h"
#include "internal/output_file.h"
#include "internal/page_stream.h"

#include <vector>

namespace kestrova::report::internal {

namespace {

class ArchiveDevice : public OutputDevice {
public:
    explicit ArchiveDevice(const DeviceOptions& options) : file_(options.fileName, options), stream_(&file_.device())
    {
        stream_.setVersion(archiveStreamVersion);
        stream_.writeRawData(archiveMagic.data(), static_cast<int>(archiveMagic.size()));
        stream_ << archiveVersion;
        written_ = static_cast<quint64>(archiveMagic.size()) + sizeof archiveVersion;
    }

    // A page goes to the file in one write: the file's own small writes cost more than making the page.
    void printPage(const Page& page) override
    {
        offsets_.push_back(written_);
        QByteArray bytes;
        QDataStream pageStream(&bytes, QIODevice::WriteOnly);
        pageStream.setVersion(archiveStreamVersion);
        writePage(pageStream, page);
        stream_.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
        written_ += static_cast<quint64>(bytes.size());
    }

    void finish() override
    {
        const quint64 indexOffset = written_;
        stream_ << quint32(offsets_.size());
        for (quint64 offset : offsets_)
            stream_ << offset;
        stream_ << indexOffset;
        stream_.writeRawData(archiveIndexMagic.data(), static_cast<int>(archiveIndexMagic.size()));
        if (stream_.status() != QDataStream::Ok)
            throw EInOutError("Cannot write file " + file_.fileName() + ": " +
                              file_.device().errorString().toStdString());
        file_.commit();
    }

private:
    OutputFile file_;
    QDataStream stream_;
    // Counted here rather than asked of the file: a FIFO has no position.
    quint64 written_ = 0;
    std::vector<quint64> offsets_; // eight bytes a page: a million pages take 8 MB
};

} // namespace

std::unique_ptr<OutputDevice> createArchiveDevice(const DeviceOptions& options)
{
    return std::make_unique<ArchiveDevice>(options);
}

} // namespace kestrova::report::internal
