/*
 * Reads a page archive. The constructor checks the leading magic and the format version, then
 * seeks to the fixed-size trailer to read the index offset and its magic. From that offset it
 * reads the page count and each page's file offset into offsets_. page() seeks straight to one
 * offset and decodes that page with readPage, so pages come in any order without reading the ones
 * before. The QFile stays open for the reader's lifetime, and each page() call moves its position.
 */
#include "page_archive.h"

#include "internal/archive_layout.h"
#include "internal/page_stream.h"

#include <QByteArray>

namespace kestrova::report {

namespace {

bool readMagic(QDataStream& stream, std::string_view magic)
{
    // The buffer is zero-filled to exactly the length of the expected magic.
    QByteArray bytes(static_cast<qsizetype>(magic.size()), '\0');
    // A short read fails before the comparison, so the comparison never looks at bytes that were
    // not read.
    return stream.readRawData(bytes.data(), static_cast<int>(bytes.size())) == bytes.size() &&
           std::string_view(bytes.constData(), magic.size()) == magic;
}

} // namespace

PageArchiveReader::PageArchiveReader(const std::string& fileName) : file_(QString::fromStdString(fileName))
{
    if (!file_.open(QIODevice::ReadOnly))
        throw EInOutError(file_.exists() ? "File access denied" : "File not found");
    QDataStream stream(&file_);
    stream.setVersion(internal::archiveStreamVersion);
    if (!readMagic(stream, internal::archiveMagic))
        throw EArchiveError();
    quint32 version = 0;
    stream >> version;
    if (version != internal::archiveVersion)
        throw EArchiveError();

    // The size is checked first, so a file shorter than the trailer never leads to a negative
    // seek.
    if (file_.size() < internal::archiveTrailerSize || !file_.seek(file_.size() - internal::archiveTrailerSize))
        throw EArchiveError();
    quint64 indexOffset = 0;
    stream >> indexOffset;
    if (!readMagic(stream, internal::archiveIndexMagic) || !file_.seek(static_cast<qint64>(indexOffset)))
        throw EArchiveError();
    quint32 count = 0;
    stream >> count;
    // Each page takes more than its eight bytes of index; a larger count is a damaged file.
    if (count > static_cast<quint64>(file_.size()) / 8)
        throw EArchiveError();
    offsets_.resize(count);
    for (std::uint64_t& offset : offsets_) {
        quint64 value = 0;
        stream >> value;
        offset = value;
    }
    // QDataStream marks reads past the end in its status instead of throwing. This one check after
    // the loop catches a truncated index.
    if (stream.status() != QDataStream::Ok)
        throw EArchiveError();
}

std::shared_ptr<const Page> PageArchiveReader::page(int index)
{
    if (index < 0 || index >= pageCount())
        throw ERangeError("Page " + std::to_string(index + 1) + " is not in the archive");
    if (!file_.seek(static_cast<qint64>(offsets_[static_cast<std::size_t>(index)])))
        throw EArchiveError();
    QDataStream stream(&file_);
    stream.setVersion(internal::archiveStreamVersion);
    // A fresh stream starts at the position just sought. It uses the same stream version as the
    // header reads.
    return std::make_shared<const Page>(internal::readPage(stream));
}

} // namespace kestrova::report
