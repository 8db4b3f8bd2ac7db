#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace kestrova {

// An allocator that puts blocks of 2 MB and more on transparent huge pages where the system offers them: a list
// of a million records touches over 200 MB, and faulting that in 4 KB pages costs more than filling it.
template <class T> class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < hugePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        void* block = std::aligned_alloc(hugePage, rounded);
        if (!block)
            throw std::bad_alloc();
        ::madvise(block, rounded, MADV_HUGEPAGE); // only advice: without huge pages the block works as it is
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count)
    {
        if (count * sizeof(T) < hugePage)
            ::operator delete(block);
        else
            std::free(block);
    }

    friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) { return true; }

private:
    static constexpr std::size_t hugePage = std::size_t{2} << 20;
};

} // namespace kestrova
