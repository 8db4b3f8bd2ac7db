/*
 * Turns parsed expression syntax into typed, bound expression nodes, resolving names through
 * lookup and checking types as it goes; each failure goes through runtimeError with a syntax
 * position. expression dispatches on the node kind, value rejects results with no type, and coerce
 * checks assignability and adds a conversion only where needsConversion asks for one. Elements
 * bound to the module are resolved at bind time, so their properties are found now. Other
 * object-typed expressions get dynamic property reads that are resolved when the script runs. A
 * pipeline name is usable only when indexed by a field name.
 */
#include "internal/binder.h"

#include "common/text.h"
#include "internal/operators.h"

#include <limits>

namespace kestrova::script::internal {

namespace {

// Reports the target type name, then the source type name; it never returns.
[[noreturn]] void incompatible(const Position& pos, const ScriptType& target, const ScriptType& source)
{
    runtimeError(pos, "Incompatible types: '" + typeName(target) + "' and '" + typeName(source) + "'");
}

// Var parameters need the same type kind. For objects, an empty class name on either side matches
// any class; otherwise the names must be equal ignoring case, and an inherited class does not
// match.
bool sameVarType(const ScriptType& formal, const ScriptType& actual)
{
    if (formal.kind != actual.kind)
        return false;
    return formal.kind != TypeKind::Object || formal.className.empty() || actual.className.empty() ||
           sameTextIgnoringCase(formal.className, actual.className);
}

} // namespace

ExprPtr Binder::expression(const SyntaxExpr& syntax)
{
    const Position pos = syntax.pos;
    return std::visit(
        Overloaded{
            [&](const IntegerLiteral& literal) {
                // Integer literals up to 2147483647 bind as a 32-bit Integer; larger ones become
                // floating values, so 3000000000 binds as the floating 3e9.
                if (literal.value <= std::numeric_limits<std::int32_t>::max())
                    return makeLiteral(pos, ScriptType::integer(), Value(static_cast<std::int32_t>(literal.value)));
                return makeLiteral(pos, ScriptType::floating(), Value(static_cast<double>(literal.value)));
            },
            [&](const FloatLiteral& literal) { return makeLiteral(pos, ScriptType::floating(), Value(literal.value)); },
            [&](const StringLiteral& literal) { return makeLiteral(pos, ScriptType::string(), Value(literal.value)); },
            [&](const NilLiteral&) {
                // nil binds as an object type with an empty class name and a null object value.
                return makeLiteral(pos, ScriptType::object({}), Value(static_cast<ScriptObject*>(nullptr)));
            },
            [&](const NameRef& ref) { return name(syntax, ref.name); },
            [&](const CallRef& ref) { return call(pos, ref.name, ref.arguments); },
            [&](const MemberRef& ref) { return member(syntax, ref); },
            [&](const IndexRef& ref) { return index(syntax, ref); },
            [&](const ArrayConstructor& array) {
                std::vector<ExprPtr> items;
                // Every item must have a value; the items are passed to makeArray without
                // conversion.
                for (const SyntaxExprPtr& item : array.items)
                    items.push_back(value(*item));
                return makeArray(pos, std::move(items));
            },
            [&](const UnaryOp& op) { return unary(syntax, op); },
            [&](const BinaryOp& op) { return binary(syntax, op); },
        },
        syntax.node);
}

// An expression that must have a value: not a procedure call.
ExprPtr Binder::value(const SyntaxExpr& syntax)
{
    ExprPtr bound = expression(syntax);
    // TypeKind::None marks a call to a routine that returns nothing.
    if (bound->type.kind == TypeKind::None)
        runtimeError(syntax.pos, "Expression expected, but the procedure call has no value");
    return bound;
}

ExprPtr Binder::coerce(ExprPtr expression, const ScriptType& target)
{
    // Assignability is checked first, so incompatible types fail before any conversion node is
    // built; when no conversion is needed, the same node is returned.
    if (!assignable(target, expression->type))
        incompatible(expression->pos, target, expression->type);
    if (!needsConversion(target, expression->type))
        return expression;
    return makeConversion(std::move(expression), target);
}

ExprPtr Binder::name(const SyntaxExpr& syntax, const std::string& name)
{
    const Position pos = syntax.pos;
    const Symbol symbol = lookup(name, pos);
    return std::visit(
        Overloaded{
            [&](const std::monostate&) -> ExprPtr { runtimeError(pos, "Undeclared identifier: '" + name + "'"); },
            [&](const Variable& variable) { return variableRef(variable, pos); },
            [&](const CompiledRoutine*) { return call(pos, name, {}); },
            [&](ScriptObject* object) { return makeObjectConstant(pos, *object); },
            [&](ScriptPipeline*) -> ExprPtr { runtimeError(pos, "A field name is needed: " + name + "['FIELD']"); },
            [&](const Value& constant) { return makeLiteral(pos, ScriptType::boolean(), constant); },
            [&](const Function&) { return call(pos, name, {}); },
        },
        symbol);
}

ExprPtr Binder::variableRef(const Variable& variable, const Position& pos)
{
    // Globals and locals differ only in the slot storage the node refers to.
    return variable.global ? makeGlobal(pos, variable.type, variable.slot)
                           : makeLocal(pos, variable.type, variable.slot);
}

ExprPtr Binder::call(const Position& pos, const std::string& name, const std::vector<SyntaxExprPtr>& syntax)
{
    // Module routines are tried before registered functions; a symbol of any other kind is an
    // error.
    const Symbol symbol = lookup(name, pos);
    if (const auto* routine = std::get_if<const CompiledRoutine*>(&symbol))
        return makeRoutineCall(pos, **routine, arguments(pos, (*routine)->signature, syntax));
    if (const auto* function = std::get_if<Function>(&symbol))
        return makeFunctionCall(pos, function->functionClass, *function->signature,
                                arguments(pos, *function->signature, syntax));
    if (std::holds_alternative<std::monostate>(symbol))
        runtimeError(pos, "Undeclared identifier: '" + name + "'");
    runtimeError(pos, "'" + name + "' is not a procedure or function");
}

std::vector<Argument> Binder::arguments(const Position& pos, const Signature& signature,
                                        const std::vector<SyntaxExprPtr>& syntax)
{
    // Counts must match exactly, since there are no default parameters. The surplus error points
    // at the first extra argument.
    if (syntax.size() < signature.parameters.size())
        runtimeError(pos, "Not enough actual parameters");
    if (syntax.size() > signature.parameters.size())
        runtimeError(syntax[signature.parameters.size()]->pos, "Too many actual parameters");
    std::vector<Argument> bound;
    for (std::size_t i = 0; i < syntax.size(); ++i) {
        const Parameter& parameter = signature.parameters[i];
        // Value parameters are converted to the parameter type; var parameters go through
        // byReference, which converts nothing.
        if (parameter.byReference)
            bound.push_back(byReference(*syntax[i], parameter));
        else
            bound.push_back({coerce(value(*syntax[i]), parameter.type)});
    }
    return bound;
}

// A var argument is a variable, whose final value goes back into it, or an element bound to the module,
// whose reference the callee cannot change.
Argument Binder::byReference(const SyntaxExpr& syntax, const Parameter& parameter)
{
    // A bound element passed by reference must meet an object parameter whose class, if named, it
    // inherits from. Its Argument carries no place, so nothing is written back.
    if (ScriptObject* object = boundObject(syntax)) {
        if (parameter.type.kind != TypeKind::Object ||
            (!parameter.type.className.empty() && !object->inheritsFrom(parameter.type.className)))
            runtimeError(syntax.pos, "Types of actual and formal var parameters must be identical");
        return {value(syntax), nullptr};
    }
    // Any other var argument must bind to a PlaceExpr whose type matches the formal type under
    // sameVarType.
    ExprPtr actual = value(syntax);
    const auto* place = dynamic_cast<const PlaceExpr*>(actual.get());
    if (!place)
        runtimeError(syntax.pos, "Variable required");
    if (!sameVarType(parameter.type, actual->type))
        runtimeError(syntax.pos, "Types of actual and formal var parameters must be identical");
    return {std::move(actual), place};
}

ScriptObject* Binder::boundObject(const SyntaxExpr& syntax)
{
    // Only a plain NameRef can be a bound element; any other node, or a name that resolves to
    // another kind of symbol, gives nullptr.
    const auto* ref = std::get_if<NameRef>(&syntax.node);
    if (!ref)
        return nullptr;
    const Symbol symbol = lookup(ref->name, syntax.pos);
    const auto* object = std::get_if<ScriptObject*>(&symbol);
    return object ? *object : nullptr;
}

// Label1.Caption: a bound element's property is found now; any other object's when the script runs.
ExprPtr Binder::member(const SyntaxExpr& syntax, const MemberRef& ref)
{
    if (ScriptObject* object = boundObject(*ref.object)) {
        const std::optional<ScriptProperty> property = object->findProperty(ref.member);
        if (!property)
            runtimeError(syntax.pos, "Undeclared identifier: '" + ref.member + "'");
        return makePropertyRead(syntax.pos, *object, *property);
    }
    // Objects known only by type need an Object or Variant expression, and the member name is kept
    // as text for the run-time lookup.
    ExprPtr object = value(*ref.object);
    if (object->type.kind != TypeKind::Object && object->type.kind != TypeKind::Variant)
        runtimeError(syntax.pos, "Record, object or class type required");
    return makeDynamicPropertyRead(syntax.pos, std::move(object), ref.member);
}

// Data['ID']: a field of a pipeline's current record, by the pipeline's user name.
ExprPtr Binder::index(const SyntaxExpr& syntax, const IndexRef& ref)
{
    // Only a plain name that resolves to a pipeline may be indexed; any other base gets the array
    // error.
    const auto* pipelineName = std::get_if<NameRef>(&ref.object->node);
    const Symbol symbol = pipelineName ? lookup(pipelineName->name, ref.object->pos) : Symbol{};
    const auto* pipeline = std::get_if<ScriptPipeline*>(&symbol);
    if (!pipeline)
        runtimeError(syntax.pos, "Array type required");
    // The field name is coerced to a string. A constant name is resolved to a field number now, so
    // a missing field fails at bind time; a computed name is looked up when the script runs.
    ExprPtr fieldName = coerce(value(*ref.index), ScriptType::string());
    if (const Value* constant = fieldName->constant()) {
        const std::optional<int> field = (*pipeline)->findField(constant->asString());
        if (!field)
            runtimeError(ref.index->pos, "Field not found: '" + constant->asString() + "'");
        return makeFieldRead(syntax.pos, **pipeline, *field);
    }
    return makeDynamicFieldRead(syntax.pos, **pipeline, std::move(fieldName));
}

ExprPtr Binder::unary(const SyntaxExpr& syntax, const UnaryOp& op)
{
    // -2147483648 is an Integer although 2147483648 alone is not.
    if (const auto* literal = std::get_if<IntegerLiteral>(&op.operand->node);
        literal && op.op == Tok::Minus && literal->value == std::uint64_t{1} << 31)
        return makeLiteral(syntax.pos, ScriptType::integer(), Value(std::numeric_limits<std::int32_t>::min()));
    // Otherwise the minus applies to the bound operand: 2147483649 binds as a floating value, so
    // -2147483649 is a negated floating value.
    ExprPtr operand = value(*op.operand);
    // A None result type means the operator does not accept this operand type.
    ScriptType type = unaryResultType(op.op, operand->type);
    if (type.kind == TypeKind::None)
        runtimeError(syntax.pos, "Operator not applicable to this operand type");
    return makeUnary(syntax.pos, op.op, std::move(operand), std::move(type));
}

ExprPtr Binder::binary(const SyntaxExpr& syntax, const BinaryOp& op)
{
    // Both operands are bound, left first, before the result type is chosen, so an error in the
    // left operand is reported first.
    ExprPtr left = value(*op.left);
    ExprPtr right = value(*op.right);
    ScriptType type = binaryResultType(op.op, left->type, right->type);
    if (type.kind == TypeKind::None)
        runtimeError(syntax.pos, "Operator not applicable to this operand type");
    return makeBinary(syntax.pos, op.op, std::move(left), std::move(right), std::move(type));
}

} // namespace kestrova::script::internal
