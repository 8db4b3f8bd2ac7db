/*
 * Implements the script's binary and unary operators twice. binaryResultType and unaryResultType
 * decide from operand types alone which type an operation yields, giving none for combinations
 * they reject, while applyBinary and applyUnary compute results from runtime Values by the kinds
 * the operands actually hold. Integer work runs on unsigned 32-bit values so overflow wraps, and
 * floating results pass checkedResult.
 */
#include "internal/operators.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrova::script::internal {

namespace {

bool isComparison(Tok op)
{
    return op == Tok::Equal || op == Tok::NotEqual || op == Tok::Less || op == Tok::LessEqual || op == Tok::Greater ||
           op == Tok::GreaterEqual;
}

bool isObjectOrNil(const ScriptType& type)
{
    return type.kind == TypeKind::Object;
}

[[noreturn]] void invalidOperation()
{
    throw KestrovaError("Invalid variant operation");
}

// Only called with a comparison operator, so the default case stands for GreaterEqual.
template <class T> bool compare(Tok op, const T& a, const T& b)
{
    switch (op) {
    case Tok::Equal: return a == b;
    case Tok::NotEqual: return a != b;
    case Tok::Less: return a < b;
    case Tok::LessEqual: return a <= b;
    case Tok::Greater: return a > b;
    default: return a >= b;
    }
}

// Integer arithmetic wraps at 32 bits, as Delphi's does with overflow checks off.
std::int32_t wrap(std::uint32_t bits)
{
    return static_cast<std::int32_t>(bits);
}

Value integerArithmetic(Tok op, std::int32_t a, std::int32_t b)
{
    // The operands are taken as unsigned so +, - and * wrap instead of overflowing a signed int:
    // 2147483647 + 1 is 0x80000000, which wrap reads as -2147483648.
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    switch (op) {
    case Tok::Plus: return Value(wrap(ua + ub));
    case Tok::Minus: return Value(wrap(ua - ub));
    case Tok::Star: return Value(wrap(ua * ub));
    case Tok::Div:
    case Tok::Mod:
        if (b == 0)
            throw KestrovaError("Division by zero");
        // The one quotient that does not fit in 32 bits. Division truncates toward zero and mod
        // takes the dividend's sign, so -7 div 2 is -3 and -7 mod 2 is -1.
        if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
            throw KestrovaError("Integer overflow");
        return Value(op == Tok::Div ? a / b : a % b);
    case Tok::And: return Value(wrap(ua & ub));
    case Tok::Or: return Value(wrap(ua | ub));
    case Tok::Xor: return Value(wrap(ua ^ ub));
    // Only the low five bits of the count are used, so shl 33 equals shl 1; shr shifts in zeros,
    // so -1 shr 28 is 15.
    case Tok::Shl: return Value(wrap(ua << (ub & 31)));
    case Tok::Shr: return Value(wrap(ua >> (ub & 31)));
    default: invalidOperation();
    }
}

Value doubleArithmetic(Tok op, double a, double b)
{
    switch (op) {
    case Tok::Plus: return Value(checkedResult(a + b, a, b));
    case Tok::Minus: return Value(checkedResult(a - b, a, b));
    case Tok::Star: return Value(checkedResult(a * b, a, b));
    case Tok::Slash:
        // 0/0 and NaN/0 have no value and raise EInvalidOp; any other number over zero raises the
        // division error instead of giving an infinity.
        if (b == 0) {
            if (a == 0 || std::isnan(a))
                throw EInvalidOp();
            throw KestrovaError("Floating point division by zero");
        }
        return Value(checkedResult(a / b, a, b));
    default: invalidOperation();
    }
}

bool isNumber(const Value& v)
{
    return v.isInteger() || v.isDouble();
}

// A Variant operand that holds text takes part in arithmetic as the number it reads as.
Value asNumber(const Value& v)
{
    // Text is parsed with StrToFloat and an unassigned value counts as integer 0; a Boolean or an
    // object is rejected.
    if (isNumber(v))
        return v;
    if (v.isString())
        return Value(StrToFloat(v.asString()));
    if (v.isUnassigned())
        return Value(std::int32_t{0});
    invalidOperation();
}

Value compareValues(Tok op, const Value& a, const Value& b)
{
    // Checked in order, the first matching pair deciding; Booleans compare as 0 and 1, so False <
    // True.
    if (a.isInteger() && b.isInteger())
        return Value(compare(op, a.asInteger(), b.asInteger()));
    if (a.isString() && b.isString())
        return Value(compare(op, a.asString(), b.asString()));
    if (a.isBoolean() && b.isBoolean())
        return Value(compare(op, int{a.asBoolean()}, int{b.asBoolean()}));
    // Only = and <> are allowed here; an unassigned side counts as a null pointer, so two
    // unassigned values are equal.
    if ((a.isObject() || a.isUnassigned()) && (b.isObject() || b.isUnassigned())) {
        if (op != Tok::Equal && op != Tok::NotEqual)
            invalidOperation();
        const auto pointer = [](const Value& v) { return v.isObject() ? v.asObject() : nullptr; };
        return Value(compare(op, pointer(a), pointer(b)));
    }
    // An unassigned value next to a string stands for the empty string.
    if (a.isUnassigned() && b.isString())
        return Value(compare(op, std::string(), b.asString()));
    if (a.isString() && b.isUnassigned())
        return Value(compare(op, a.asString(), std::string()));
    // Any other mix, such as an integer against a double or a numeric string, is compared as
    // doubles.
    return Value(compare(op, asNumber(a).asDouble(), asNumber(b).asDouble()));
}

} // namespace

double checkedResult(double result, double a, double b)
{
    // A NaN result raises unless an operand was already NaN, so inf - inf raises; an infinite
    // result raises only from finite operands, as in 1e308 * 10.
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw KestrovaError("Floating point overflow");
    return result;
}

ScriptType binaryResultType(Tok op, const ScriptType& left, const ScriptType& right)
{
    // A Variant on either side makes any comparison valid and defers arithmetic checks to run
    // time. Otherwise two Integers give Integer arithmetic, any other numeric pair gives floating,
    // and / always gives floating.
    const bool variant = left.kind == TypeKind::Variant || right.kind == TypeKind::Variant;
    const bool integers = left.kind == TypeKind::Integer && right.kind == TypeKind::Integer;
    const bool numbers = isNumeric(left) && isNumeric(right);
    const bool booleans = left.kind == TypeKind::Boolean && right.kind == TypeKind::Boolean;
    if (isComparison(op)) {
        const bool objects = isObjectOrNil(left) && isObjectOrNil(right);
        const bool comparable = variant || numbers || booleans ||
                                (left.kind == TypeKind::String && right.kind == TypeKind::String) ||
                                (objects && (op == Tok::Equal || op == Tok::NotEqual));
        return comparable ? ScriptType::boolean() : ScriptType::none();
    }
    const ScriptType arithmetic = integers ? ScriptType::integer() : ScriptType::floating();
    switch (op) {
    case Tok::Plus:
        // String + String is concatenation; any other pair falls through to the arithmetic rules.
        if (left.kind == TypeKind::String && right.kind == TypeKind::String)
            return ScriptType::string();
        [[fallthrough]];
    case Tok::Minus:
    case Tok::Star: return variant ? ScriptType::variant() : numbers ? arithmetic : ScriptType::none();
    case Tok::Slash: return variant ? ScriptType::variant() : numbers ? ScriptType::floating() : ScriptType::none();
    case Tok::Div:
    case Tok::Mod:
    case Tok::Shl:
    case Tok::Shr: return variant ? ScriptType::variant() : integers ? ScriptType::integer() : ScriptType::none();
    case Tok::And:
    case Tok::Or:
    case Tok::Xor:
        // And, or and xor are logical on two Booleans and bitwise on two Integers.
        if (booleans)
            return ScriptType::boolean();
        return variant ? ScriptType::variant() : integers ? ScriptType::integer() : ScriptType::none();
    default: return ScriptType::none();
    }
}

ScriptType unaryResultType(Tok op, const ScriptType& operand)
{
    // Not needs a Boolean or Integer; unary minus and plus keep an Integer and turn any other
    // numeric type into floating.
    if (operand.kind == TypeKind::Variant)
        return operand;
    if (op == Tok::Not)
        return operand.kind == TypeKind::Boolean || operand.kind == TypeKind::Integer ? operand : ScriptType::none();
    if (operand.kind == TypeKind::Integer)
        return operand;
    return isNumeric(operand) ? ScriptType::floating() : ScriptType::none();
}

Value applyBinary(Tok op, const Value& left, const Value& right)
{
    if (isComparison(op))
        return compareValues(op, left, right);
    if (op == Tok::Plus && left.isString() && right.isString()) {
        // The combined length is passed to checkStringLength before the new string is built.
        checkStringLength(left.asString().size() + right.asString().size());
        return Value(left.asString() + right.asString());
    }
    // Two Booleans only support and, or and xor; a Boolean mixed with another kind reaches
    // asNumber and fails there.
    if (left.isBoolean() && right.isBoolean()) {
        const bool a = left.asBoolean();
        const bool b = right.asBoolean();
        switch (op) {
        case Tok::And: return Value(a && b);
        case Tok::Or: return Value(a || b);
        case Tok::Xor: return Value(a != b);
        default: invalidOperation();
        }
    }
    const Value a = asNumber(left);
    const Value b = asNumber(right);
    // Slash is excluded, so two integers divided with / give a fraction: 7 / 2 is 3.5.
    if (a.isInteger() && b.isInteger() && op != Tok::Slash)
        return integerArithmetic(op, a.asInteger(), b.asInteger());
    if (op == Tok::Plus || op == Tok::Minus || op == Tok::Star || op == Tok::Slash)
        return doubleArithmetic(op, a.asDouble(), b.asDouble());
    // div, mod, the bitwise operators and the shifts on a Variant holding a fraction: its rounded value
    const ScriptType integer = ScriptType::integer();
    return integerArithmetic(op, convert(a, integer).asInteger(), convert(b, integer).asInteger());
}

Value applyUnary(Tok op, const Value& operand)
{
    if (op == Tok::Not) {
        if (operand.isBoolean())
            return Value(!operand.asBoolean());
        // Any operand other than a Boolean is converted to Integer and its bits inverted: not 0 is
        // -1.
        return Value(wrap(~static_cast<std::uint32_t>(convert(operand, ScriptType::integer()).asInteger())));
    }
    Value number = asNumber(operand);
    if (op == Tok::Plus)
        return number;
    if (number.isInteger())
        return Value(wrap(0u - static_cast<std::uint32_t>(number.asInteger())));
    return Value(-number.asDouble());
}

} // namespace kestrova::script::internal
