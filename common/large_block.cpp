#include "large_block.h"

#include "large_block_allocator.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace kestrova {

namespace {

// Faults in `bytes` from `start` (page aligned) a few megabytes at a time, until done or asked to stop. The
// pages' contents do not change, so the thread filling them may overtake it.
void prefault(const std::stop_token& stop, char* start, std::size_t bytes)
{
    constexpr std::size_t step = std::size_t{2} << 20;
    for (std::size_t done = 0; done < bytes && !stop.stop_requested(); done += step)
        if (::madvise(start + done, std::min(step, bytes - done), MADV_POPULATE_WRITE) != 0)
            return; // an older system without it, or memory running short: the filling thread faults them in
}

} // namespace

LargeBlock::~LargeBlock()
{
    clear();
}

LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
      prefault_(std::move(other.prefault_))
{
}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept
{
    if (this != &other) {
        clear();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        prefault_ = std::move(other.prefault_);
    }
    return *this;
}

void LargeBlock::stopPrefault()
{
    if (prefault_.joinable()) {
        prefault_.request_stop();
        prefault_.join();
    }
}

void LargeBlock::resize(std::size_t bytes)
{
    // The block may move: the prefault must not go on at the old place.
    stopPrefault();
    data_ = static_cast<char*>(resizeLargeBlock(data_, capacity_, bytes));
    capacity_ = bytes;
}

void LargeBlock::reserveAhead(std::size_t inUse, std::size_t bytes)
{
    if (bytes <= capacity_)
        return;
    resize(bytes);
    if (!isMappedBlock(bytes))
        return;
    const auto pageBytes = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t from = inUse / pageBytes * pageBytes;
    try {
        prefault_ = std::jthread(prefault, data_ + from, capacity_ - from);
    } catch (const std::system_error&) {
        // No thread to spare: the pages are faulted in as they are filled.
    }
}

void LargeBlock::clear()
{
    stopPrefault();
    freeLargeBlock(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
}

} // namespace kestrova
