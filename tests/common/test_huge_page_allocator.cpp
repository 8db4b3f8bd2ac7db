#include "common/huge_page_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

using kestrova::HugePageAllocator;

TEST(HugePageAllocator, SmallBlocksComeFromTheHeapLargeOnesStartOnAHugePage)
{
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> values(100);
    std::iota(values.begin(), values.end(), 0u);
    values.resize(1'000'000); // 4 MB: moved to a block of its own, the first 100 values with it
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % (std::uintptr_t{2} << 20), 0u);
    EXPECT_EQ(values[99], 99u);
    EXPECT_EQ(values.back(), 0u);
    values.resize(10);
    values.shrink_to_fit(); // back to the heap
    EXPECT_EQ(values[9], 9u);
}
