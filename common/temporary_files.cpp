#include "safe_output.h"

#include <array>
#include <atomic>
#include <unistd.h>

namespace kestrova {

namespace {

// The temporaries alive now. A signal handler reads them, so they are plain atomic pointers to names that
// their owners keep until they have taken them out again.
std::array<std::atomic<const char*>, 64> listed{};

} // namespace

TemporaryFileListing::TemporaryFileListing(const std::string& path) : path_(path), slot_(-1)
{
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const char* empty = nullptr;
        if (listed[i].compare_exchange_strong(empty, path_.c_str())) {
            slot_ = static_cast<int>(i);
            return;
        }
    }
}

TemporaryFileListing::~TemporaryFileListing()
{
    if (slot_ >= 0)
        listed[static_cast<std::size_t>(slot_)].store(nullptr);
}

void removeTemporaryFiles() noexcept
{
    for (std::atomic<const char*>& entry : listed)
        if (const char* path = entry.load())
            ::unlink(path);
}

} // namespace kestrova
