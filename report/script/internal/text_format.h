#pragma once

#include "report/script/formats.h"
#include "report/script/value.h"

#include <string>
#include <string_view>

namespace kestrova::script::internal {

// Format: "%" ["-"] [width] ["." precision] type, with the types d (Integer), f and n (number with
// precision decimals, 2 by default; n with thousands separators), s (string), x (Integer in hexadecimal) and
// "%%". A specifier that does not fit its argument, or a missing argument, raises EConvertError
// "Format '%s' invalid or incompatible with argument".
std::string formatText(std::string_view format, const ValueArray& arguments);

} // namespace kestrova::script::internal
