/*
 * Converts script values between the language's types, and decides from static types alone whether
 * an assignment is allowed and whether it needs a run-time conversion. assignable and
 * needsConversion answer those two questions. convert then picks a helper by the target's kind,
 * and each helper either returns a value of that kind or throws EConvertError naming both types.
 * Unassigned values become the type's empty value: an empty string, 0, 0.0, False or a nil object.
 */
#include "internal/operators.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text.h"
#include "script_object.h"

#include <cmath>
#include <limits>

namespace kestrova::script::internal {

namespace {

// Anything not matched, including an unassigned value, is reported as Empty.
std::string_view runtimeTypeName(const Value& value)
{
    if (value.isString())
        return "String";
    if (value.isInteger())
        return "Integer";
    if (value.isDouble())
        return "Double";
    if (value.isBoolean())
        return "Boolean";
    if (value.isObject())
        return "Object";
    if (value.isArray())
        return "Array";
    return "Empty";
}

[[noreturn]] void cannotConvert(const Value& value, const ScriptType& target)
{
    throw EConvertError("Could not convert variant of type (" + std::string(runtimeTypeName(value)) + ") into type (" +
                        typeName(target) + ")");
}

Value toString(const Value& value, const ScriptType& target)
{
    if (value.isString())
        return value;
    if (value.isInteger())
        return Value(std::to_string(value.asInteger()));
    if (value.isDouble())
        return Value(FloatText(value.asDouble()));
    // Booleans print as True or False, the same words toBoolean accepts back.
    if (value.isBoolean())
        return Value(value.asBoolean() ? "True" : "False");
    if (value.isUnassigned())
        return Value(std::string());
    cannotConvert(value, target);
}

// A Variant's double becomes an Integer by rounding half to even, as Delphi's variants do.
Value toInteger(const Value& value, const ScriptType& target)
{
    if (value.isInteger())
        return value;
    if (value.isDouble()) {
        // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(value.asDouble());
        // The range test is negated so that NaN, which fails every comparison, is rejected along
        // with values outside the 32-bit range.
        if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
              rounded <= std::numeric_limits<std::int32_t>::max()))
            cannotConvert(value, target);
        return Value(static_cast<std::int32_t>(rounded));
    }
    if (value.isString())
        return Value(StrToInt(value.asString()));
    // True becomes -1, with all bits set, and False becomes 0.
    if (value.isBoolean())
        return Value(std::int32_t{value.asBoolean() ? -1 : 0});
    if (value.isUnassigned())
        return Value(std::int32_t{0});
    cannotConvert(value, target);
}

Value toDouble(const Value& value, const ScriptType& target)
{
    if (value.isInteger() || value.isDouble())
        return Value(value.asDouble());
    if (value.isString())
        return Value(StrToFloat(value.asString()));
    if (value.isBoolean())
        return Value(value.asBoolean() ? -1.0 : 0.0);
    if (value.isUnassigned())
        return Value(0.0);
    cannotConvert(value, target);
}

Value toBoolean(const Value& value, const ScriptType& target)
{
    if (value.isBoolean())
        return value;
    // A number is True when it is nonzero, so 0.5 gives True.
    if (value.isInteger() || value.isDouble())
        return Value(value.asDouble() != 0);
    if (value.isUnassigned())
        return Value(false);
    // Only the words True and False, in any case, convert; text such as 1 or yes throws.
    if (value.isString() && sameTextIgnoringCase(value.asString(), "True"))
        return Value(true);
    if (value.isString() && sameTextIgnoringCase(value.asString(), "False"))
        return Value(false);
    cannotConvert(value, target);
}

Value toObject(const Value& value, const ScriptType& target)
{
    // An unassigned value becomes a nil object rather than an error.
    if (value.isUnassigned())
        return Value(static_cast<ScriptObject*>(nullptr));
    if (!value.isObject())
        cannotConvert(value, target);
    const ScriptObject* object = value.asObject();
    // A nil object passes any class check; a non-nil one must name the target class or TObject, as
    // inheritsFrom decides.
    if (object && !target.className.empty() && !object->inheritsFrom(target.className))
        throw EConvertError("Invalid class typecast: " + std::string(object->className()) + " is not a " +
                            target.className);
    return value;
}

} // namespace

bool isNumeric(const ScriptType& type)
{
    return type.kind == TypeKind::Integer || type.kind == TypeKind::Double || type.kind == TypeKind::DateTime;
}

bool assignable(const ScriptType& target, const ScriptType& source)
{
    // None and ArrayOfConst are never the other side of a Variant assignment.
    const auto valueKind = [](TypeKind kind) { return kind != TypeKind::None && kind != TypeKind::ArrayOfConst; };
    if (target.kind == source.kind)
        return target.kind != TypeKind::None;
    if (target.kind == TypeKind::Variant)
        return valueKind(source.kind);
    if (source.kind == TypeKind::Variant)
        return valueKind(target.kind);
    // Double and DateTime accept each other and Integer, but an Integer target accepts neither of
    // them.
    if (target.kind == TypeKind::Double || target.kind == TypeKind::DateTime)
        return isNumeric(source);
    return false;
}

bool needsConversion(const ScriptType& target, const ScriptType& source)
{
    switch (target.kind) {
    // A Variant target takes the value as it is, so no conversion step is added.
    case TypeKind::Variant: return false;
    case TypeKind::Double:
    case TypeKind::DateTime: return source.kind == TypeKind::Integer || source.kind == TypeKind::Variant;
    case TypeKind::Object:
        // An Object target with a class name needs the run-time check in toObject unless the
        // source names the same class; a target without a class name takes any object unchecked.
        return source.kind != TypeKind::Object ||
               (!target.className.empty() && !sameTextIgnoringCase(target.className, source.className));
    default: return source.kind == TypeKind::Variant;
    }
}

Value convert(const Value& value, const ScriptType& target)
{
    switch (target.kind) {
    case TypeKind::String: return toString(value, target);
    case TypeKind::Integer: return toInteger(value, target);
    case TypeKind::Double:
    case TypeKind::DateTime: return toDouble(value, target);
    case TypeKind::Boolean: return toBoolean(value, target);
    case TypeKind::Object: return toObject(value, target);
    case TypeKind::ArrayOfConst:
        if (!value.isArray())
            cannotConvert(value, target);
        return value;
    // None and Variant targets pass the value through unchanged.
    case TypeKind::None:
    case TypeKind::Variant: break;
    }
    return value;
}

} // namespace kestrova::script::internal
