#include "text_export.h"

#include "common/errors.h"
#include "common/files.h"
#include "qdata.h"

#include <cerrno>
#include <memory>
#include <vector>

namespace kestrova {

namespace {
constexpr std::size_t progressStep = 16384;
} // namespace

void WriteTextList(QData& table, std::FILE* out, const std::string& nameForErrors, const ExportProgress& progress)
{
    // Lines are gathered in a large buffer and written in blocks: a million records take one pass.
    std::string block;
    block.reserve(1 << 20);
    const auto flush = [&] {
        if (!block.empty() && std::fwrite(block.data(), 1, block.size(), out) != block.size())
            throw EInOutError::fromErrno(errno ? errno : EIO, nameForErrors);
        block.clear();
    };
    std::size_t done = 0;
    const std::size_t total = table.recordCount();
    for (table.first(); !table.eof(); table.next()) {
        block += table.field(Field::ID);
        block += table.field(Field::CRC);
        block += "\r\n";
        if (block.size() > (1 << 20) - 64)
            flush();
        if (progress && ++done % progressStep == 0)
            progress(done, total);
    }
    flush();
    if (std::fflush(out) != 0)
        throw EInOutError::fromErrno(errno ? errno : EIO, nameForErrors);
}

void ExportTextList(QData& table, const std::string& fileName, const ExportProgress& progress)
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
    if (std::fclose(file.release()) != 0)
        throw EInOutError::fromErrno(errno ? errno : EIO, fileName);
}

} // namespace kestrova
