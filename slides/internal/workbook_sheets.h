#pragma once

#include "slides/progress.h"

#include <cstddef>
#include <span>
#include <string>

namespace kestrova {
class QData;
}

namespace kestrova::internal {

// The records one sheet holds below its caption row: an Excel sheet has 1,048,576 rows.
inline constexpr std::size_t recordsPerSheet = 1'048'575;

// ExportWorkbook with the records of a sheet as a parameter, so that a test can see a list continue on the next
// sheet without a million records.
void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs, std::size_t recordsPerSheet);

} // namespace kestrova::internal
