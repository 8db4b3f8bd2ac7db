#pragma once

#include "report/script/formats.h"

#include <string_view>

namespace kestrova::script::internal {

// Reads a date written d/m/y (day, month and a four-digit year); raises EConvertError "'%s' is not a valid
// date" otherwise.
double parseDate(std::string_view text);

} // namespace kestrova::script::internal
