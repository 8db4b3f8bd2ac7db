#include "text_export.h"

#include "common/errors.h"
#include "common/files.h"
#include "qdata.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace kestrova {

namespace {

constexpr std::size_t blockSize = 1 << 20;

// The cause of a failed stream operation; a stream error without an errno is still an input/output error.
EInOutError streamError(const std::string& name)
{
    return EInOutError::fromErrno(errno != 0 ? errno : EIO, name);
}

} // namespace

void WriteTextList(QData& table, std::FILE* out, const std::string& nameForErrors, const ProgressCallback& progress)
{
    // Lines are gathered in a large buffer and written in blocks: a million records take one pass.
    std::vector<char> block(blockSize);
    std::size_t used = 0;
    const auto flush = [&] {
        errno = 0;
        if (used > 0 && std::fwrite(block.data(), 1, used, out) != used)
            throw streamError(nameForErrors);
        used = 0;
    };
    const auto put = [&](std::string_view text) {
        std::copy(text.begin(), text.end(), block.begin() + static_cast<std::ptrdiff_t>(used));
        used += text.size();
    };
    // The walk reads the records in place and moves the cursor once at the end, so that a grid watching the
    // table is not repositioned for every record.
    table.first();
    const std::size_t total = table.recordCount();
    for (std::size_t row = 0; row < total; ++row) {
        const SlideRecord& record = table.record(row);
        if (used + recordCharacters + 2 > blockSize)
            flush();
        put(record.get(Field::ID));
        put(record.get(Field::CRC));
        put("\r\n");
        if (progress && (row + 1) % progressStep == 0)
            progress(row + 1, total);
    }
    if (total > 0) {
        table.moveTo(total - 1);
        table.next(); // past the last record: the end-of-table flag, the cursor staying on the last record
    }
    flush();
    errno = 0;
    if (std::fflush(out) != 0)
        throw streamError(nameForErrors);
}

void ExportTextList(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // Root could write a read-only file; the operator expects it to be refused like anywhere else.
    if (isReadOnlyFile(fileName))
        throw EInOutError::fromErrno(EACCES, fileName);
    std::unique_ptr<std::FILE, Closer> file(std::fopen(fileName.c_str(), "wb"));
    if (!file)
        throw EInOutError::fromErrno(errno, fileName);
    WriteTextList(table, file.get(), fileName, progress);
    errno = 0;
    if (std::fclose(file.release()) != 0)
        throw streamError(fileName);
}

} // namespace kestrova
