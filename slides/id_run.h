#pragma once

#include <cstdint>
#include <string_view>

namespace kestrova {

class QData;

// The smallest and largest value an ID of a run may take: eleven decimal digits.
inline constexpr std::int64_t lowestRunId = 0;
inline constexpr std::int64_t highestRunId = 99'999'999'999;

// Appends `count` records with the IDs beginning, beginning + increment, ... The beginning text has every
// non-digit replaced by "0" and is padded to 11 digits. The last record stays pending in the insert state.
// A run that would assign an ID below 0 or above 99999999999 is refused with ERangeError before anything is
// appended; the value computed after the last record is never assigned and never refuses a run.
void AppendIDRun(QData& table, std::string_view beginning, std::int32_t increment, std::int32_t count);

} // namespace kestrova
