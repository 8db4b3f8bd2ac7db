#pragma once

#include "read_ahead.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kestrova {

// What of each line a LineReader keeps, so that the memory a line takes stays bounded however long it is. With
// no widths everything is kept; with no separator, the first widths[0] bytes; with one, each field up to its
// width and the separators between them, the line's rest after the last field being dropped.
struct LineLimit {
    std::vector<std::size_t> widths;
    char separator = 0;
};

// Reads a text file line by line: LF or CR LF ends a line, a CR not followed by LF is dropped, byte 26
// (Ctrl+Z) ends the file, lines have no length limit, and a line end after the last line adds no empty line.
// Opening and reading failures raise EInOutError ("File not found", ...). The file is closed by the destructor.
class LineReader {
public:
    explicit LineReader(const std::string& path, LineLimit limit = {});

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
    // Appends what the limit keeps of a run of the line's bytes.
    void keep(std::string& line, const char* bytes, std::size_t count);
    // The next line when it ends with LF or CR LF inside the buffer and holds no other CR or Ctrl+Z: the
    // common case, found with a few block searches instead of a look at every byte.
    bool nextPlainLine(std::string& line);

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::unique_ptr<ReadAhead> readAhead_; // for large regular files; stopped before the file closes
    std::string path_;
    std::string buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t size_ = 0;
    bool atEnd_ = false;
    LineLimit limit_;
    std::size_t field_ = 0;       // the field of the line being read
    std::size_t fieldLength_ = 0; // its bytes kept so far
};

} // namespace kestrova
