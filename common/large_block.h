#pragma once

#include <cstddef>
#include <thread>

namespace kestrova {

// A block of memory that grows to hundreds of megabytes, such as a table of a million records (see
// allocateLargeBlock). Growing keeps the contents and remaps rather than copies. Room reserved ahead is faulted
// in on another thread, so that the thread filling it does not wait for the system to hand out zeroed pages.
class LargeBlock {
public:
    LargeBlock() = default;
    ~LargeBlock();
    LargeBlock(LargeBlock&& other) noexcept;
    LargeBlock& operator=(LargeBlock&& other) noexcept;

    char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }

    // Changes the capacity to `bytes`, keeping the contents up to the smaller size. Raises std::bad_alloc,
    // leaving the block as it was, when memory runs out.
    void resize(std::size_t bytes);
    // Grows to at least `bytes`, about to be filled from `inUse` on: those pages are faulted in ahead.
    void reserveAhead(std::size_t inUse, std::size_t bytes);
    // Gives the memory back.
    void clear();

private:
    void stopPrefault();

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::jthread prefault_;
};

} // namespace kestrova
