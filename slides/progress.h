#pragma once

#include <cstdint>
#include <functional>

namespace kestrova {

// Called now and then during a long import or export with the work done so far and the whole, in one unit
// (bytes of the file for an import, records for an export), so that the window can show a progress bar.
// The work runs on the caller's thread; the callback must not change the table.
using ProgressCallback = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Records or lines between two calls: rare enough to cost nothing, often enough for a smooth bar.
inline constexpr std::uint64_t progressStep = 16384;

} // namespace kestrova
