/*
 * Implements the script's standard math functions and registers them under script-side
 * declarations. Rounding functions go through toInteger, which rejects any whole number outside
 * the 32-bit Integer range instead of letting it wrap. Power and Sqrt hand their result to
 * checkedResult together with their inputs. Abs, Min and Max work on Values directly and choose
 * Integer or Double arithmetic from the kinds they receive.
 */
#include "internal/operators.h"
#include "internal/standard_function.h"
#include "internal/standard_library.h"

#include "common/errors.h"

#include <cmath>
#include <limits>

namespace kestrova::script::internal {

namespace {

using M = TraMathFunction;

// A whole-number result that an Integer cannot hold is an error, not a wrapped number.
std::int32_t toInteger(double whole)
{
    // The test is written as a negation so that NaN, which fails both comparisons, also throws.
    // Both bounds are exact as doubles, so 2147483647.0 passes while 2147483648.0 throws.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
        throw EInvalidOp();
    return static_cast<std::int32_t>(whole);
}

// Half to even, as Delphi's Round does under the default rounding mode.
std::int32_t roundHalfEven(double x)
{
    // Rounding happens first and the range check after, so 2147483647.4 rounds to 2147483647 and
    // is accepted.
    return toInteger(std::nearbyint(x));
}
std::int32_t truncate(double x)
{
    return toInteger(std::trunc(x));
}
std::int32_t ceiling(double x)
{
    return toInteger(std::ceil(x));
}
std::int32_t floorOf(double x)
{
    return toInteger(std::floor(x));
}
double frac(double x)
{
    // The fractional part keeps the sign of x: Frac(-2.75) is -2.75 - (-2.0) = -0.75.
    return x - std::trunc(x);
}
double integerPart(double x)
{
    // The result stays a Double, so unlike Trunc it has no Integer range limit.
    return std::trunc(x);
}
double power(double base, double exponent)
{
    return checkedResult(std::pow(base, exponent), base, exponent);
}
double squareRoot(double x)
{
    // The single operand is given as both inputs.
    return checkedResult(std::sqrt(x), x, x);
}

// Abs, Min and Max keep an Integer an Integer.
Value absolute(Value x)
{
    // The most negative Integer has no positive counterpart, so it is returned as it is; std::abs
    // on it would overflow.
    if (x.isInteger())
        return Value(x.asInteger() == std::numeric_limits<std::int32_t>::min() ? x.asInteger()
                                                                               : std::abs(x.asInteger()));
    // Every other kind is converted to Double first, so the result is a Double.
    return Value(std::fabs(convert(x, ScriptType::floating()).asDouble()));
}

Value pick(const Value& a, const Value& b, bool wantLarger)
{
    // Only when both are Integers does the result stay an Integer. Max(2, 3) gives Integer 3,
    // while Max(2, 3.5) converts both and gives Double 3.5.
    if (a.isInteger() && b.isInteger())
        return Value(wantLarger ? std::max(a.asInteger(), b.asInteger()) : std::min(a.asInteger(), b.asInteger()));
    const double x = convert(a, ScriptType::floating()).asDouble();
    const double y = convert(b, ScriptType::floating()).asDouble();
    return Value(wantLarger ? std::max(x, y) : std::min(x, y));
}

Value minimum(Value a, Value b)
{
    return pick(a, b, false);
}
Value maximum(Value a, Value b)
{
    return pick(a, b, true);
}

} // namespace

void registerMathFunctions(TraFunctionRegistry& r)
{
    // Each line pairs a declaration with the C++ function that implements it, all under the
    // TraMathFunction class. Abs, Min and Max take and return Variant, which lets the kind of the
    // incoming Value decide the arithmetic.
    registerStandard<M, "function Round(const X: Double): Integer;", roundHalfEven>(r);
    registerStandard<M, "function Trunc(const X: Double): Integer;", truncate>(r);
    registerStandard<M, "function Ceil(const X: Double): Integer;", ceiling>(r);
    registerStandard<M, "function Floor(const X: Double): Integer;", floorOf>(r);
    registerStandard<M, "function Frac(const X: Double): Double;", frac>(r);
    registerStandard<M, "function Int(const X: Double): Double;", integerPart>(r);
    registerStandard<M, "function Abs(const X: Variant): Variant;", absolute>(r);
    registerStandard<M, "function Power(const Base: Double; const Exponent: Double): Double;", power>(r);
    registerStandard<M, "function Sqrt(const X: Double): Double;", squareRoot>(r);
    registerStandard<M, "function Min(const A: Variant; const B: Variant): Variant;", minimum>(r);
    registerStandard<M, "function Max(const A: Variant; const B: Variant): Variant;", maximum>(r);
}

} // namespace kestrova::script::internal
