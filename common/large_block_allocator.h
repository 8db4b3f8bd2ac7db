#pragma once

#include <cstddef>
#include <new>

namespace kestrova {

// Memory for one large block, such as a table of a million records: blocks of 2 MiB and more are mapped on
// their own and asked to be backed by huge pages, so that filling them costs a few hundred page faults instead
// of tens of thousands. Smaller blocks come from the usual heap. Raises std::bad_alloc when memory runs out.
void* allocateLargeBlock(std::size_t bytes);
// Whether a block of that size is mapped on its own rather than taken from the heap.
bool isMappedBlock(std::size_t bytes);
void freeLargeBlock(void* block, std::size_t bytes) noexcept;
// The block at a new size with its contents up to the smaller size; a mapped block is remapped rather than
// copied. Raises std::bad_alloc, leaving the block as it was, when memory runs out.
void* resizeLargeBlock(void* block, std::size_t oldBytes, std::size_t newBytes);

// A standard allocator over allocateLargeBlock, for containers that may grow to hundreds of megabytes.
template <typename T> class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U> explicit LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { freeLargeBlock(block, count * sizeof(T)); }

    friend bool operator==(const LargeBlockAllocator& /*a*/, const LargeBlockAllocator& /*b*/) { return true; }
};

} // namespace kestrova
