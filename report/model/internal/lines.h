#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report::internal {

// Splits at LF, dropping the CR of a CR LF; an empty text is one empty line.
std::vector<std::string> splitLines(std::string_view text);
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);

} // namespace kestrova::report::internal
