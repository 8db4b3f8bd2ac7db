#pragma once

#include "output_device.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrova::report {

// The page archive of the ArchiveFile device: the display list of every page, so that the preview can open
// a printed report again and print it anew, exactly as it was.
//
// Layout (a QDataStream, big-endian, stream version Qt 6.4):
//   "KSTVPAGE"  format version (quint32, now 1)
//   page 1, page 2, ...            each: index, size, item count, then per item a type tag and its fields
//   page count (quint32), the file offset of each page (quint64 each)
//   offset of the page count (quint64)  "KSTVINDX"
// The index at the end lets the writer stream pages without knowing their number in advance and lets the
// reader fetch any page without reading the ones before it.

// An archive that is not one, or one of a later format version: "Invalid Archive Format".
class EArchiveError : public KestrovaError {
public:
    EArchiveError() : KestrovaError("Invalid Archive Format") {}
};

class PageArchiveReader : public PageSource {
public:
    // Raises EInOutError ("File not found", ...) when the file cannot be opened, EArchiveError when it is not
    // an archive this version can read.
    explicit PageArchiveReader(const std::string& fileName);

    int pageCount() override { return static_cast<int>(offsets_.size()); }
    std::shared_ptr<const Page> page(int index) override;

private:
    QFile file_;
    std::vector<std::uint64_t> offsets_;
};

} // namespace kestrova::report
