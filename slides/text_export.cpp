#include "text_export.h"

#include "common/errors.h"
#include "common/safe_output.h"
#include "qdata.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string_view>
#include <vector>

namespace kestrova {

namespace {

constexpr std::size_t blockSize = 1 << 20;

// The cause of a failed stream operation; a stream error without an errno is still an input/output error.
EInOutError streamError(const std::string& name)
{
    return EInOutError::fromErrno(errno != 0 ? errno : EIO, name);
}

// Lines are gathered in a large buffer and handed to `write` in blocks: a million records take one pass.
void writeLines(QData& table, const std::function<void(std::string_view)>& write, const ProgressCallback& progress)
{
    std::vector<char> block(blockSize);
    std::size_t used = 0;
    const auto flush = [&] {
        if (used > 0)
            write({block.data(), used});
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
        const SlideRecord record = table.record(row);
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
}

} // namespace

void WriteTextList(QData& table, std::FILE* out, const std::string& nameForErrors, const ProgressCallback& progress)
{
    const auto write = [&](std::string_view block) {
        errno = 0;
        if (std::fwrite(block.data(), 1, block.size(), out) != block.size())
            throw streamError(nameForErrors);
    };
    writeLines(table, write, progress);
    errno = 0;
    if (std::fflush(out) != 0)
        throw streamError(nameForErrors);
}

void ExportTextList(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs)
{
    // The list takes the file's place only when complete: a failed or killed export leaves the earlier list.
    SafeOutputFile file(fileName, inputs);
    writeLines(
        table, [&file](std::string_view block) { file.write(block); }, progress);
    file.commit();
}

void ExportTextList(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    ExportTextList(table, fileName, progress, {});
}

} // namespace kestrova
