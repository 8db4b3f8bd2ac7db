#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

namespace kestrova::internal {

// Writes a zip file of deflated entries, one after the other; an entry's content may come in pieces, so a
// large part streams through in little memory. Entries carry the zip epoch (1980-01-01) as their time. Write
// failures raise EQExportError naming `nameForErrors`.
class ZipWriter {
public:
    ZipWriter(const std::string& path, const std::string& nameForErrors);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void begin(std::string name);
    void write(std::string_view bytes);
    void end();
    // An entry in one piece.
    void add(std::string name, std::string_view bytes);
    // Writes the directory and closes the file.
    void finish();

private:
    struct Entry {
        std::string name;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t offset = 0;
    };

    void deflateInput(int flush);
    void put(std::string_view bytes);
    void putHeader(const Entry& entry, bool central);
    [[noreturn]] void fail(const std::string& cause) const;

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string nameForErrors_;
    std::unique_ptr<z_stream_s> stream_;
    std::vector<unsigned char> output_;
    std::vector<Entry> entries_;
    std::uint64_t position_ = 0;
};

} // namespace kestrova::internal
