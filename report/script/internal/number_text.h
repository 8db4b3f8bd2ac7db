#pragma once

#include <string>

namespace kestrova::script::internal {

// `value` with exactly `decimals` digits after the point (none and no point for 0), "." as the separator and,
// when asked, "," between thousands. The value is first taken to 15 significant digits, as FloatToStr does,
// and then rounded half away from zero: 2.675 gives 2.68 at two places. A result that rounds to zero has no
// sign. Infinities and NaN give "INF", "-INF" and "NAN".
std::string fixedText(double value, int decimals, bool thousands);

} // namespace kestrova::script::internal
