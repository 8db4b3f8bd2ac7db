#pragma once

#include <string>

namespace kestrova::numwords_internal {

// The digits of an amount's decimal text (FloatText) before and after its first ".".
struct DecimalParts {
    std::string whole;
    std::string decimals;
};

// Raises the conversion error naming the whole text when it takes the exponent form ("1E15", "1.5E15",
// "1E-5"): no sound reading of its digits as whole and decimal places exists.
DecimalParts splitDecimalText(long double amount);

} // namespace kestrova::numwords_internal
