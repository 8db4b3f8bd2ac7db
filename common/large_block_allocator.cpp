/*
 * The heap or a private anonymous mapping is chosen by size alone, at 2 MiB, so every free and
 * resize must be given the size the block was allocated or last resized with; a wrong size sends
 * the block to the wrong release call.
 */
#include "large_block_allocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace kestrova {

namespace {

constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

} // namespace

bool isMappedBlock(std::size_t bytes)
{
    return bytes >= hugePageBytes;
}

void* allocateLargeBlock(std::size_t bytes)
{
    if (!isMappedBlock(bytes)) {
        if (void* block = std::malloc(bytes))
            return block;
        throw std::bad_alloc();
    }
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: where huge pages are off or scarce the block simply has small pages.
    ::madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock(void* block, std::size_t bytes) noexcept
{
    // Freeing a null block does nothing, whatever the size.
    if (block == nullptr)
        return;
    if (isMappedBlock(bytes))
        ::munmap(block, bytes);
    else
        std::free(block);
}

void* resizeLargeBlock(void* block, std::size_t oldBytes, std::size_t newBytes)
{
    if (block == nullptr)
        return allocateLargeBlock(newBytes);
    if (isMappedBlock(oldBytes) && isMappedBlock(newBytes)) {
        // On success the block may have moved and the old pointer is invalid; on failure the old
        // mapping stays as it was.
        void* moved = ::mremap(block, oldBytes, newBytes, MREMAP_MAYMOVE);
        if (moved == MAP_FAILED)
            throw std::bad_alloc();
        return moved;
    }
    // Crossing the 2 MiB threshold either way copies; the old block is freed only after the copy,
    // so a failed allocation leaves it intact.
    void* resized = allocateLargeBlock(newBytes);
    std::memcpy(resized, block, std::min(oldBytes, newBytes));
    freeLargeBlock(block, oldBytes);
    return resized;
}

} // namespace kestrova
