#pragma once

#include <optional>
#include <span>
#include <string>

namespace kestrova {
class QData;
}

namespace kestrova::batch {

// The text list of the table into the file, or to standard output when no file is named; the file may not be
// one of `inputs`.
void writeTextListTo(QData& table, const std::optional<std::string>& fileName,
                     std::span<const std::string> inputs = {});

} // namespace kestrova::batch
