/*
 * Streams a zip archive. Each entry gets a local header with zero sizes, its content is deflated
 * piece by piece as it arrives, and end() seeks back to rewrite that header with the final
 * checksum and sizes. Every entry is kept in a list with its offset, so finish() can write the
 * central directory and end record after the last one. The one zlib stream is set up in begin and
 * released in end, so entries must be begun, written and ended one at a time.
 */
#include "zip_writer.h"

#include "slides/workbook_export.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace kestrova::internal {

namespace {

// Compressed output is collected and written in blocks of 256 KiB.
constexpr std::size_t outputSize = 1 << 18;
constexpr std::uint16_t versionNeeded = 20; // deflate
constexpr std::uint16_t deflated = 8;
// DOS dates hold the year since 1980 from bit 9 up, the month in bits 5-8 and the day in bits 0-4,
// so year 0, month 1, day 1 is 1980-01-01.
constexpr std::uint16_t epochDate = (1 << 5) | 1; // 1980-01-01 in the DOS format, time 00:00
// Without zip64 fields, every size and offset must fit in 32 bits.
constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();

// Little-endian fields of the zip headers.
class Fields {
public:
    // Little-endian: u16(0x1234) appends 0x34, then 0x12.
    Fields& u16(std::uint32_t value) { return bytes(value, 2); }
    Fields& u32(std::uint64_t value) { return bytes(value, 4); }
    Fields& text(std::string_view value)
    {
        data_ += value;
        return *this;
    }
    std::string_view view() const { return data_; }

private:
    Fields& bytes(std::uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            data_ += static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    std::string data_;
};

} // namespace

ZipWriter::ZipWriter(const std::string& path, const std::string& nameForErrors)
    : file_(std::fopen(path.c_str(), "wb")), nameForErrors_(nameForErrors), stream_(std::make_unique<z_stream_s>()),
      output_(outputSize)
{
    if (!file_)
        fail(std::strerror(errno));
}

ZipWriter::~ZipWriter()
{
    // After end(), deflateEnd has cleared the state, so this frees only a stream that an exception
    // left open.
    if (stream_->state) // an entry was begun and not ended
        deflateEnd(stream_.get());
}

void ZipWriter::fail(const std::string& cause) const
{
    throw EQExportError("Unable to write the workbook " + nameForErrors_ + ": " + cause);
}

void ZipWriter::put(std::string_view bytes)
{
    // errno is cleared first, so a short write that sets no error code reports EIO rather than a
    // stale cause.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        fail(std::strerror(errno != 0 ? errno : EIO));
    position_ += bytes.size();
}

void ZipWriter::putHeader(const Entry& entry, bool central)
{
    if (entry.compressedSize > largest || entry.size > largest || entry.offset > largest)
        fail("larger than 4 GB");
    Fields fields;
    fields.u32(central ? 0x02014b50 : 0x04034b50);
    // Only a central header has a "version made by" field ahead of "version needed".
    if (central)
        fields.u16(versionNeeded);
    // Version needed, flags 0, method deflate, time 00:00, then the date.
    fields.u16(versionNeeded).u16(0).u16(deflated).u16(0).u16(epochDate);
    fields.u32(entry.crc).u32(entry.compressedSize).u32(entry.size).u16(entry.name.size()).u16(0);
    // Comment length, disk number, internal and external attributes, then the offset of the local
    // header.
    if (central)
        fields.u16(0).u16(0).u16(0).u32(0).u32(entry.offset);
    fields.text(entry.name);
    put(fields.view());
}

void ZipWriter::begin(std::string name)
{
    Entry& entry = entries_.emplace_back();
    entry.name = std::move(name);
    // The local header starts here, and end() seeks back to this offset.
    entry.offset = position_;
    // crc32 with no data gives the starting value that each written piece continues from.
    entry.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    // The reset below clears the allocator fields so zlib uses its own. Negative window bits ask
    // for raw deflate with no zlib header, which is what zip entries hold.
    putHeader(entry, false); // sizes and checksum follow once the content is written
    *stream_ = {};
    // The fastest level: a long list compresses well at any level, and the deflating is most of the work.
    if (deflateInit2(stream_.get(), Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail("out of memory");
}

void ZipWriter::deflateInput(int flush)
{
    Entry& entry = entries_.back();
    do {
        stream_->next_out = output_.data();
        stream_->avail_out = static_cast<uInt>(output_.size());
        // deflate runs again whenever it filled the whole buffer, since more output may be
        // pending. A partly filled buffer means the input is used up or, with Z_FINISH, the stream
        // is complete.
        deflate(stream_.get(), flush);
        const std::size_t produced = output_.size() - stream_->avail_out;
        put({reinterpret_cast<const char*>(output_.data()), produced});
        entry.compressedSize += produced;
    } while (stream_->avail_out == 0);
}

void ZipWriter::write(std::string_view bytes)
{
    Entry& entry = entries_.back();
    entry.crc =
        static_cast<std::uint32_t>(crc32_z(entry.crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    entry.size += bytes.size();
    // zlib's next_in is not const, but deflate only reads through it.
    stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream_->avail_in = static_cast<uInt>(bytes.size());
    deflateInput(Z_NO_FLUSH);
}

void ZipWriter::end()
{
    deflateInput(Z_FINISH);
    deflateEnd(stream_.get());
    const Entry& entry = entries_.back();
    // The local header is written again, now with the sizes and the checksum.
    const std::uint64_t endOfEntry = position_;
    // The header is written over itself. The name and field widths are unchanged, so its length
    // stays the same and no content moves.
    if (std::fseek(file_.get(), static_cast<long>(entry.offset), SEEK_SET) != 0)
        fail(std::strerror(errno));
    position_ = entry.offset;
    putHeader(entry, false);
    if (std::fseek(file_.get(), static_cast<long>(endOfEntry), SEEK_SET) != 0)
        fail(std::strerror(errno));
    position_ = endOfEntry;
}

void ZipWriter::add(std::string name, std::string_view bytes)
{
    begin(std::move(name));
    write(bytes);
    end();
}

void ZipWriter::finish()
{
    const std::uint64_t directory = position_;
    for (const Entry& entry : entries_)
        putHeader(entry, true);
    Fields end;
    // Disk numbers 0, the entry count for this disk and in total, then the directory's size and
    // offset, and comment length 0.
    end.u32(0x06054b50).u16(0).u16(0).u16(entries_.size()).u16(entries_.size());
    end.u32(position_ - directory).u32(directory).u16(0);
    put(end.view());
    errno = 0;
    // release() hands the file over so the deleter does not close it a second time. fclose can
    // fail while flushing buffered data, and that failure is reported.
    if (std::fclose(file_.release()) != 0)
        fail(std::strerror(errno != 0 ? errno : EIO));
}

} // namespace kestrova::internal
