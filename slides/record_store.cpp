#include "record_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <new>

namespace kestrova {

namespace {

constexpr std::size_t headerBytes = SlideRecord::headerBytes;
// Space left by moved records is reclaimed once it passes this and half of the block.
constexpr std::size_t compactAfterBytes = std::size_t{1} << 20;
// Room reserved and not used is given back once it passes this and an eighth of the block.
constexpr std::size_t releaseAfterBytes = std::size_t{1} << 20;

} // namespace

bool RecordStore::isLastWritten(std::size_t row) const
{
    return offsets_[row] + (*this)[row].bytes().size() == used_;
}

void RecordStore::ensureCapacity(std::size_t bytes)
{
    if (bytes > block_.capacity())
        block_.resize(std::max({bytes, block_.capacity() * 2, std::size_t{4096}}));
}

void RecordStore::insertEmpty(std::size_t row)
{
    ensureCapacity(used_ + headerBytes);
    offsets_.insert(offsets_.begin() + static_cast<std::ptrdiff_t>(row), used_);
    std::memset(block_.data() + used_, 0, headerBytes);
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
    // A text viewing this store is copied first: the store may move as it grows.
    std::array<char, recordCharacters> copy; // filled only when needed
    const std::less<> below;
    if (!below(text.data(), block_.data()) && below(text.data(), block_.data() + used_)) {
        std::memcpy(copy.data(), text.data(), text.size());
        text = {copy.data(), text.size()};
    }

    const SlideRecord record = (*this)[row];
    const std::string_view old = record.get(field);
    const std::size_t size = record.bytes().size();
    const auto begin = static_cast<std::size_t>(old.data() - record.bytes().data());
    const std::size_t end = begin + old.size();
    const std::size_t newSize = size - old.size() + text.size();
    if (offsets_[row] + size == used_) {
        // The last record written changes in place, as every record does while an import fills it.
        ensureCapacity(offsets_[row] + newSize);
        char* bytes = recordAt(row);
        if (end < size)
            std::memmove(bytes + begin + text.size(), bytes + end, size - end);
        used_ = offsets_[row] + newSize;
    } else {
        ensureCapacity(used_ + newSize);
        const char* from = recordAt(row);
        char* to = block_.data() + used_;
        std::memcpy(to, from, begin);
        std::memcpy(to + begin + text.size(), from + end, size - end);
        unused_ += size;
        offsets_[row] = used_;
        used_ += newSize;
    }
    char* bytes = recordAt(row);
    if (!text.empty()) // an empty view may carry a null pointer, which memcpy must not see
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
    std::memcpy(block_.data() + used_, recordBytes.data(), recordBytes.size());
    offsets_[row] = used_;
    used_ += recordBytes.size();
}

void RecordStore::clear()
{
    block_.clear();
    used_ = unused_ = 0;
    offsets_.clear();
    offsets_.shrink_to_fit();
}

void RecordStore::reserve(std::size_t additional, std::size_t bytesEach)
{
    const std::size_t records = offsets_.size() + additional;
    if (records > offsets_.capacity())
        offsets_.reserve(std::max(records, offsets_.capacity() + offsets_.capacity() / 2));
    block_.reserveAhead(used_, used_ + additional * bytesEach);
}

void RecordStore::releaseUnusedRoom() noexcept
{
    const std::size_t spare = block_.capacity() - used_;
    if (spare < releaseAfterBytes || spare < block_.capacity() / 8)
        return;
    try {
        block_.resize(std::max(used_, headerBytes));
    } catch (const std::bad_alloc&) {
    }
}

// Writes the records again one after another in row order, without the space moved records left.
void RecordStore::compactWhenMostlyUnused()
{
    if (unused_ <= compactAfterBytes || unused_ * 2 <= used_)
        return;
    LargeBlock compacted;
    try {
        compacted.resize(std::max(used_ - unused_, headerBytes));
    } catch (const std::bad_alloc&) {
        return; // only a saving: the records stay where they are
    }
    std::size_t written = 0;
    for (std::size_t row = 0; row < offsets_.size(); ++row) {
        const std::string_view record = (*this)[row].bytes();
        std::memcpy(compacted.data() + written, record.data(), record.size());
        offsets_[row] = written;
        written += record.size();
    }
    block_ = std::move(compacted);
    used_ = written;
    unused_ = 0;
}

} // namespace kestrova
