#include "read_ahead.h"

#include <cerrno>

namespace kestrova {

ReadBlock readBlock(std::FILE* file, std::string& block)
{
    ReadBlock read{std::fread(block.data(), 1, block.size(), file), 0};
    if (read.length == 0 && std::ferror(file))
        read.error = errno != 0 ? errno : EIO;
    return read;
}

ReadAhead::ReadAhead(std::FILE* file, std::size_t blockSize)
    : file_(file), spare_(blockSize, '\0'), worker_([this](const std::stop_token& stop) { readBlocks(stop); })
{
}

void ReadAhead::readBlocks(const std::stop_token& stop)
{
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [this] { return !full_; }))
            return;
        lock.unlock();
        // The spare block is this thread's alone until it is marked full.
        const ReadBlock read = readBlock(file_, spare_);
        lock.lock();
        read_ = read;
        full_ = true;
        changed_.notify_all();
        if (read.length == 0)
            return; // the end or an error: nothing more will be read
    }
}

ReadBlock ReadAhead::next(std::string& block)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return full_; });
    if (read_.length == 0)
        return read_; // stays full: every later call hears the same
    block.swap(spare_);
    full_ = false;
    changed_.notify_all();
    return read_;
}

} // namespace kestrova
