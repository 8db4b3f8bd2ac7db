#pragma once

#include <optional>
#include <string>

namespace kestrova {
class QData;
}

namespace kestrova::batch {

// The text list of the table into the file, or to standard output when no file is named.
void writeTextListTo(QData& table, const std::optional<std::string>& fileName);

} // namespace kestrova::batch
