/*
 * Splits an amount's FloatText at its first point into whole and decimal digits, and refuses
 * exponent-form text.
 */
#include "internal/decimal_parts.h"

#include "common/errors.h"
#include "common/numbers.h"

namespace kestrova::numwords_internal {

DecimalParts splitDecimalText(long double amount)
{
    const std::string text = FloatText(amount);
    if (text.find('E') != std::string::npos)
        throw EConvertError::invalidInteger(text);
    const auto point = text.find('.');
    // Text without a point has empty decimals.
    if (point == std::string::npos)
        return {text, {}};
    return {text.substr(0, point), text.substr(point + 1)};
}

} // namespace kestrova::numwords_internal
