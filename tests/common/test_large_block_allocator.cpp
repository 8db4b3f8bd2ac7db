#include "common/large_block.h"
#include "common/large_block_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using kestrova::LargeBlockAllocator;

// Growing from heap blocks into mapped ones and back (a table filled, then emptied) keeps every value.
TEST(LargeBlockAllocator, KeepsTheContentsAcrossHeapAndMappedBlocks)
{
    std::vector<std::uint64_t, LargeBlockAllocator<std::uint64_t>> values;
    constexpr std::uint64_t count = 3 << 20; // 24 MiB
    for (std::uint64_t i = 0; i < count; ++i)
        values.push_back(i * 7919);
    for (std::uint64_t i = 0; i < count; i += 4099)
        ASSERT_EQ(values[i], i * 7919) << i;
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 9u * 7919);
}

TEST(LargeBlockAllocator, ABlockThatCannotExistIsRefused)
{
    LargeBlockAllocator<std::uint64_t> allocator;
    EXPECT_THROW((void)allocator.allocate(std::size_t{1} << 62), std::bad_array_new_length);
    EXPECT_THROW((void)allocator.allocate(std::size_t{1} << 59), std::bad_alloc);
}

// A block reserved ahead is faulted in on another thread; growing, moving or dropping it meanwhile stops that
// thread first and keeps what was written.
TEST(LargeBlock, GrowsAndMovesWhileItsPagesAreFaultedInAhead)
{
    kestrova::LargeBlock block;
    block.reserveAhead(0, 64u << 20);
    ASSERT_GE(block.capacity(), 64u << 20);
    for (std::size_t i = 0; i < block.capacity(); i += 4096)
        block.data()[i] = static_cast<char>(i >> 12);
    block.reserveAhead(block.capacity(), 256u << 20);
    for (std::size_t i = 0; i < (64u << 20); i += 4096)
        ASSERT_EQ(block.data()[i], static_cast<char>(i >> 12)) << i;
    kestrova::LargeBlock moved(std::move(block));
    EXPECT_EQ(moved.data()[4096], 1);
    moved.clear();
    EXPECT_EQ(moved.capacity(), 0u);
}
