#pragma once

// The meaning of the operators and of the implicit conversions, once for the binder (which types an
// expression may have) and once for the interpreter (what a value becomes). Run-time failures raise the
// system's error texts ("Division by zero", "Invalid floating point operation", conversion errors); the
// interpreter adds the position.

#include "lexer.h"
#include "value.h"

namespace kestrova::script::internal {

bool isNumeric(const ScriptType& type);

// Whether a value of `source` may be stored where `target` is declared, converting if need be.
bool assignable(const ScriptType& target, const ScriptType& source);
// Whether storing needs work at run time (an Integer widened, a Variant checked, an object's class checked).
bool needsConversion(const ScriptType& target, const ScriptType& source);
// `value` as `target`: Integer to Double, and a Variant's value to the declared type.
Value convert(const Value& value, const ScriptType& target);

// The type of `left op right`, or None when the operator does not apply to those types.
ScriptType binaryResultType(Tok op, const ScriptType& left, const ScriptType& right);
ScriptType unaryResultType(Tok op, const ScriptType& operand);

// The result of a floating-point operation on a and b, raising as the processor would with its exceptions
// unmasked: "Invalid floating point operation" for a NaN made from numbers, "Floating point overflow" for an
// infinity made from finite numbers.
double checkedResult(double result, double a, double b);

Value applyBinary(Tok op, const Value& left, const Value& right);
Value applyUnary(Tok op, const Value& operand);

} // namespace kestrova::script::internal
