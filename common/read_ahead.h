#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace kestrova {

// Reads an open file block after block, the next block on a worker thread while the caller works through the
// one it has, so that copying the file's bytes costs the caller nothing. Meant for regular files, whose reads
// never wait for a writer.
// One block read from a file: its length, 0 at the end of the file or after an error, and the errno of a
// failed read.
struct ReadBlock {
    std::size_t length = 0;
    int error = 0;
};

// Reads the next block of `file` into `block`, as much of it as the file still holds.
ReadBlock readBlock(std::FILE* file, std::string& block);

class ReadAhead {
public:
    // `file` outlives this object.
    ReadAhead(std::FILE* file, std::size_t blockSize);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() = default; // the worker is stopped and joined first, being the last member

    // Swaps the next block into `block`, whose size must be the block size, and tells its length.
    ReadBlock next(std::string& block);

private:
    void readBlocks(const std::stop_token& stop);

    std::FILE* file_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::string spare_; // the block being read, or read and waiting to be taken (full_)
    ReadBlock read_;
    bool full_ = false;
    std::jthread worker_;
};

} // namespace kestrova
