#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kestrova {

// Reads a text file line by line: LF or CR LF ends a line, a CR not followed by LF is dropped, byte 26
// (Ctrl+Z) ends the file, lines have no length limit, and a line end after the last line adds no empty line.
// Opening and reading failures raise EInOutError ("File not found", ...). The file is closed by the destructor.
class LineReader {
public:
    explicit LineReader(const std::string& path);

    // The next line into `line`; false at the end of the file.
    bool next(std::string& line);

    // The number of lines the file probably has, from the file size and the lines of the first block read;
    // 0 for an empty file. For sizing a table before reading.
    std::uint64_t estimatedLineCount();

    // Bytes consumed so far, for progress reports.
    std::uint64_t position() const { return consumed_; }
    std::uint64_t size() const { return size_; }

private:
    bool fill();
    // The next line when it ends with LF or CR LF inside the buffer and holds no other CR or Ctrl+Z: the
    // common case, found with a few block searches instead of a look at every byte.
    bool nextPlainLine(std::string& line);

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string path_;
    std::string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t size_ = 0;
    bool atEnd_ = false;
};

} // namespace kestrova
