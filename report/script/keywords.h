#pragma once

#include <string_view>
#include <vector>

namespace kestrova::script {

// The reserved words of the language in lower case ("begin", "procedure", ...); the language ignores their
// case. Editors highlight and complete them.
std::vector<std::string_view> reservedWords();

} // namespace kestrova::script
