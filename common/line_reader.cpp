/*
 * Lines come out of a 64 KiB buffer, refilled directly or by a read-ahead thread, with begin_ and
 * end_ marking the unread bytes. next tries the fast plain-line search first, then scans byte by
 * byte for CR and Ctrl+Z, carrying a CR at the buffer's end over to the refill. keep trims the
 * line to the limit as its bytes arrive, with field_ and fieldLength_ holding the progress across
 * calls within one line. consumed_ counts every byte passed, line ends and dropped CRs included.
 */
#include "line_reader.h"

#include "errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace kestrova {

namespace {
constexpr std::size_t bufferSize = 1 << 16;
// Only files above 256 KiB, four buffers, get a read-ahead thread; smaller ones are read on the
// calling thread.
constexpr std::uint64_t readAheadFrom = 4 * bufferSize;
constexpr char endOfFile = 26;
} // namespace

LineReader::LineReader(const std::string& path, LineLimit limit)
    : path_(path), buffer_(bufferSize, '\0'), limit_(std::move(limit))
{
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_)
        throw EInOutError::fromErrno(errno, path);
    struct stat info {};
    // If fstat fails, the size stays 0 and no read-ahead starts, but reading still works. Opening
    // a directory for reading may succeed, so it is refused here with EISDIR.
    if (fstat(fileno(file_.get()), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw EInOutError::fromErrno(EISDIR, path);
        size_ = static_cast<std::uint64_t>(info.st_size);
        // A large file is read on another thread while its lines are worked through.
        if (S_ISREG(info.st_mode) && size_ > readAheadFrom)
            readAhead_ = std::make_unique<ReadAhead>(file_.get(), bufferSize);
    }
}

bool LineReader::fill()
{
    // Once the end is reached, nothing more is read, so bytes after a Ctrl+Z are never seen.
    if (atEnd_)
        return false;
    // fill runs only when every buffered byte has been consumed, so the buffer is refilled from
    // its start.
    begin_ = 0;
    const ReadBlock block = readAhead_ ? readAhead_->next(buffer_) : readBlock(file_.get(), buffer_);
    if (block.error != 0)
        throw EInOutError::fromErrno(block.error, path_);
    end_ = block.length;
    if (end_ == 0) {
        atEnd_ = true;
        return false;
    }
    return true;
}

void LineReader::keep(std::string& line, const char* bytes, std::size_t count)
{
    if (limit_.widths.empty()) {
        line.append(bytes, count);
        return;
    }
    // Example with widths {3, 2} and separator ',': "abcde,fgh,ij" keeps "abc,fg". Once the last
    // field is done, the loop stops and the rest is dropped.
    while (count > 0 && field_ < limit_.widths.size()) {
        const void* found = limit_.separator ? std::memchr(bytes, limit_.separator, count) : nullptr;
        const std::size_t run = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes) : count;
        const std::size_t taken = std::min(run, limit_.widths[field_] - fieldLength_);
        line.append(bytes, taken);
        fieldLength_ += taken;
        // Without a separator in the run, the field goes on into the next call; fieldLength_ caps
        // it at its width across refills.
        if (!found)
            return;
        bytes += run + 1;
        count -= run + 1;
        fieldLength_ = 0;
        if (++field_ < limit_.widths.size())
            line += limit_.separator;
    }
}

std::uint64_t LineReader::estimatedLineCount()
{
    if (begin_ == end_ && !fill())
        return 0;
    const char* data = buffer_.data();
    // The sample's line density is scaled to the file size: 1000 LFs in a 64 KiB block of a 64 MiB
    // file give 1001 * 1024 + 1 = 1025025. The block stays unconsumed, so next reads it again.
    const auto sampleLines = static_cast<std::uint64_t>(std::count(data + begin_, data + end_, '\n')) + 1;
    const std::uint64_t sampleBytes = end_ - begin_;
    // A file that fits in the sample is counted from the sample alone, with no extra line added.
    return size_ > sampleBytes ? sampleLines * size_ / sampleBytes + 1 : sampleLines;
}

bool LineReader::nextPlainLine(std::string& line)
{
    const char* start = buffer_.data() + begin_;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (!lf)
        return false;
    const auto length = static_cast<std::size_t>(lf - start);
    const std::size_t content = length > 0 && start[length - 1] == '\r' ? length - 1 : length;
    // Any other CR or a Ctrl+Z inside the line leaves it to the byte scan, which applies the drop
    // and end rules.
    if (std::memchr(start, '\r', content) || std::memchr(start, endOfFile, content))
        return false;
    keep(line, start, content);
    consumed_ += length + 1;
    begin_ += length + 1;
    return true;
}

bool LineReader::next(std::string& line)
{
    // The field state belongs to one line and starts over with each call.
    line.clear();
    field_ = 0;
    fieldLength_ = 0;
    bool lineStarted = false; // a byte of this line was consumed, even a dropped CR
    bool pendingCr = false;   // a CR at the end of the buffer, whose fate depends on the next byte
    const auto consumeTo = [this](std::size_t at) {
        consumed_ += at - begin_;
        begin_ = at;
    };
    for (;;) {
        // At the end a line counts only if it had bytes, so a final line end adds no empty line.
        if (begin_ == end_ && !fill())
            return lineStarted;
        const char* data = buffer_.data();
        // A CR carried over from the last buffer ends the line if an LF follows; otherwise it is
        // dropped and the scan goes on.
        if (pendingCr) {
            pendingCr = false;
            if (data[begin_] == '\n') {
                consumeTo(begin_ + 1);
                return true;
            }
        }
        if (nextPlainLine(line))
            return true;
        // Copy runs of ordinary bytes in one go: lines can be long and files large.
        std::size_t runStart = begin_;
        for (std::size_t i = begin_; i < end_; ++i) {
            const char c = data[i];
            if (c != '\n' && c != '\r' && c != endOfFile)
                continue;
            keep(line, data + runStart, i - runStart);
            if (c == '\n') {
                consumeTo(i + 1);
                return true;
            }
            if (c == endOfFile) {
                // The bytes before the Ctrl+Z make a line if there were any, and the buffer is
                // emptied so that later calls return false.
                lineStarted = lineStarted || i > begin_;
                consumeTo(i);
                begin_ = end_ = 0;
                atEnd_ = true;
                return lineStarted;
            }
            // A CR starts the line even though it is dropped. At the buffer's end its fate waits
            // for the refill; before an LF it ends the line; otherwise the scan resumes past it.
            lineStarted = true;
            if (i + 1 == end_) {
                pendingCr = true;
            } else if (data[i + 1] == '\n') {
                consumeTo(i + 2);
                return true;
            }
            runStart = i + 1;
        }
        // No line end in this buffer: the rest is kept and consumed, and the loop refills.
        keep(line, data + runStart, end_ - runStart);
        lineStarted = lineStarted || end_ > begin_;
        consumeTo(end_);
    }
}

} // namespace kestrova
