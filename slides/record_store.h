#pragma once

#include "slide_record.h"

#include "common/large_block.h"
#include "common/large_block_allocator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrova {

// The records of the slide table, each stored with only the characters its fields hold: a million IDs from a
// run take under 50 MB instead of over 200. Records live one after another in one growing block; a record
// that changes and is not the last one written moves to the end, and the space it leaves is reclaimed once
// it makes up half of the block.
class RecordStore {
public:
    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }
    SlideRecord operator[](std::size_t row) const { return SlideRecord(block_.data() + offsets_[row]); }

    // A record with every field empty at `row`; the records from there on move down one row.
    void insertEmpty(std::size_t row);
    void erase(std::size_t row);
    // `text` is at most the field's width.
    void set(std::size_t row, Field field, std::string_view text);
    // Puts back a record's bytes as SlideRecord::bytes gave them.
    void restore(std::size_t row, std::string_view recordBytes);
    // Removes every record and gives the memory back.
    void clear();
    // Room for `additional` more records of about `bytesEach` bytes (header included), about to be filled.
    void reserve(std::size_t additional, std::size_t bytesEach);
    // Gives back what a reservation held beyond the records, when that is worth it: after a long import whose
    // size was only estimated. Keeps the room when memory is too short to move the records.
    void releaseUnusedRoom() noexcept;
    // The bytes the records may take before the store grows.
    std::size_t capacity() const { return block_.capacity(); }

private:
    char* recordAt(std::size_t row) { return block_.data() + offsets_[row]; }
    bool isLastWritten(std::size_t row) const;
    void ensureCapacity(std::size_t bytes);
    void release(std::size_t row);
    void compactWhenMostlyUnused();

    std::vector<std::uint64_t, LargeBlockAllocator<std::uint64_t>> offsets_;
    LargeBlock block_;
    std::size_t used_ = 0;
    std::size_t unused_ = 0; // bytes of records that moved or went
};

} // namespace kestrova
