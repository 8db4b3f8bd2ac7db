#include "record_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace kestrova {

namespace {

constexpr std::size_t headerBytes = SlideRecord::headerBytes;
// Space left by moved records is reclaimed once it passes this and half of the block.
constexpr std::size_t compactAfterBytes = std::size_t{1} << 20;

} // namespace

RecordStore::~RecordStore()
{
    freeLargeBlock(bytes_, capacity_);
}

RecordStore::RecordStore(RecordStore&& other) noexcept
    : offsets_(std::move(other.offsets_)), bytes_(std::exchange(other.bytes_, nullptr)),
      used_(std::exchange(other.used_, 0)), capacity_(std::exchange(other.capacity_, 0)),
      unused_(std::exchange(other.unused_, 0))
{
}

RecordStore& RecordStore::operator=(RecordStore&& other) noexcept
{
    if (this != &other) {
        freeLargeBlock(bytes_, capacity_);
        offsets_ = std::move(other.offsets_);
        bytes_ = std::exchange(other.bytes_, nullptr);
        used_ = std::exchange(other.used_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        unused_ = std::exchange(other.unused_, 0);
    }
    return *this;
}

bool RecordStore::isLastWritten(std::size_t row) const
{
    return offsets_[row] + (*this)[row].bytes().size() == used_;
}

void RecordStore::ensureCapacity(std::size_t bytes)
{
    if (bytes <= capacity_)
        return;
    const std::size_t capacity = std::max({bytes, capacity_ * 2, std::size_t{4096}});
    bytes_ = static_cast<char*>(resizeLargeBlock(bytes_, capacity_, capacity));
    capacity_ = capacity;
}

void RecordStore::insertEmpty(std::size_t row)
{
    ensureCapacity(used_ + headerBytes);
    offsets_.insert(offsets_.begin() + static_cast<std::ptrdiff_t>(row), used_);
    std::memset(bytes_ + used_, 0, headerBytes);
    used_ += headerBytes;
}

void RecordStore::erase(std::size_t row)
{
    release(row);
    offsets_.erase(offsets_.begin() + static_cast<std::ptrdiff_t>(row));
    compactWhenMostlyUnused();
}

// The record's bytes are no longer needed: the last one written gives its space back at once.
void RecordStore::release(std::size_t row)
{
    const std::size_t size = (*this)[row].bytes().size();
    if (isLastWritten(row))
        used_ -= size;
    else
        unused_ += size;
}

void RecordStore::set(std::size_t row, Field field, std::string_view text)
{
    // The text may be a view into this store, which may move as it grows.
    std::array<char, recordCharacters> copy{};
    std::copy(text.begin(), text.end(), copy.begin());
    text = {copy.data(), text.size()};

    const SlideRecord record = (*this)[row];
    const std::string_view old = record.get(field);
    const std::size_t size = record.bytes().size();
    const auto begin = static_cast<std::size_t>(old.data() - record.bytes().data());
    const std::size_t end = begin + old.size();
    const std::size_t newSize = size - old.size() + text.size();
    if (isLastWritten(row)) {
        ensureCapacity(offsets_[row] + newSize);
        char* bytes = recordAt(row);
        std::memmove(bytes + begin + text.size(), bytes + end, size - end);
        used_ = offsets_[row] + newSize;
    } else {
        ensureCapacity(used_ + newSize);
        const char* from = recordAt(row);
        char* to = bytes_ + used_;
        std::memcpy(to, from, begin);
        std::memcpy(to + begin + text.size(), from + end, size - end);
        unused_ += size;
        offsets_[row] = used_;
        used_ += newSize;
    }
    char* bytes = recordAt(row);
    std::memcpy(bytes + begin, text.data(), text.size());
    // The end positions of this field and those after it shift by the change in length (modulo 256, so that a
    // shorter text works out too).
    const auto shift = static_cast<unsigned char>(text.size() - old.size());
    for (auto index = static_cast<std::size_t>(field); index < fieldCount; ++index)
        bytes[index] = static_cast<char>(static_cast<unsigned char>(bytes[index]) + shift);
    compactWhenMostlyUnused();
}

void RecordStore::restore(std::size_t row, std::string_view recordBytes)
{
    release(row);
    ensureCapacity(used_ + recordBytes.size());
    std::memcpy(bytes_ + used_, recordBytes.data(), recordBytes.size());
    offsets_[row] = used_;
    used_ += recordBytes.size();
}

void RecordStore::clear()
{
    freeLargeBlock(bytes_, capacity_);
    bytes_ = nullptr;
    used_ = capacity_ = unused_ = 0;
    offsets_.clear();
    offsets_.shrink_to_fit();
}

void RecordStore::reserve(std::size_t additional, std::size_t bytesEach)
{
    const std::size_t records = offsets_.size() + additional;
    if (records > offsets_.capacity())
        offsets_.reserve(std::max(records, offsets_.capacity() + offsets_.capacity() / 2));
    ensureCapacity(used_ + additional * bytesEach);
}

// Writes the records again one after another in row order, without the space moved records left.
void RecordStore::compactWhenMostlyUnused()
{
    if (unused_ <= compactAfterBytes || unused_ * 2 <= used_)
        return;
    const std::size_t capacity = std::max(used_ - unused_, headerBytes);
    char* compacted = static_cast<char*>(allocateLargeBlock(capacity));
    std::size_t written = 0;
    for (std::uint64_t& offset : offsets_) {
        const std::string_view record = SlideRecord(bytes_ + offset).bytes();
        std::memcpy(compacted + written, record.data(), record.size());
        offset = written;
        written += record.size();
    }
    freeLargeBlock(bytes_, capacity_);
    bytes_ = compacted;
    capacity_ = capacity;
    used_ = written;
    unused_ = 0;
}

} // namespace kestrova
