/*
 * Builds the two public entry points of the script engine. ScriptModule parses a whole module,
 * binds it against the host's bindings and function registry, and runs its routines by name or by
 * signature. A top-level call converts the arguments to the parameter types, resets the step
 * counter and stack base, and copies back only the by-reference arguments. ScriptExpression parses
 * and binds a single expression and evaluates it in a frame that has no local slots.
 */
#include "script.h"

#include "common/text.h"

#include "internal/binder.h"
#include "internal/operators.h"
#include "internal/parser.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::script {

ScriptModule::ScriptModule(std::string_view source, const ScriptBindings& bindings, const TraFunctionRegistry& registry)
    : module_(std::make_unique<detail::CompiledModule>())
{
    // Parsing comes before binding, so syntax errors are raised before any name is resolved.
    const internal::ModuleSyntax syntax = internal::parseModule(source);
    // The binder records signatures in the module's own functionSignatures, so they live exactly
    // as long as the module.
    internal::Binder(bindings, registry, module_->functionSignatures).bindModule(syntax, *module_);
    // Every new module starts with the default limit; setStepLimit can change it afterwards.
    module_->runtime.stepLimit = defaultStepLimit;
}

ScriptModule::~ScriptModule() = default;
ScriptModule::ScriptModule(ScriptModule&&) noexcept = default;
ScriptModule& ScriptModule::operator=(ScriptModule&&) noexcept = default;

const Signature* ScriptModule::findRoutine(std::string_view name) const
{
    // The search is linear and ignores case, and the first match wins. The returned pointer refers
    // to a signature inside the module and stays valid while the module lives.
    for (const auto& routine : module_->routines)
        if (sameTextIgnoringCase(routine->signature.name, name))
            return &routine->signature;
    return nullptr;
}

Value ScriptModule::call(std::string_view name, std::span<Value> arguments)
{
    const Signature* routine = findRoutine(name);
    if (!routine)
        throw EScriptError(1, 1, "Undeclared identifier: '" + std::string(name) + "'");
    return call(*routine, arguments);
}

Value ScriptModule::call(const Signature& signature, std::span<Value> arguments)
{
    const auto& routines = module_->routines;
    // Matching is by address, not by content. A Signature copied out, or one taken from another
    // module with the same text, is rejected.
    const auto found = std::find_if(routines.begin(), routines.end(),
                                    [&](const auto& routine) { return &routine->signature == &signature; });
    if (found == routines.end())
        throw std::invalid_argument("The routine belongs to another module");
    const internal::CompiledRoutine& routine = **found;
    // A count mismatch is reported at the routine's declaration, since the caller is host code
    // with no script position.
    if (arguments.size() != signature.parameters.size())
        throw EScriptError(routine.pos.line, routine.pos.column,
                           arguments.size() < signature.parameters.size() ? "Not enough actual parameters"
                                                                          : "Too many actual parameters");
    std::vector<Value> values;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        values.push_back(internal::convert(arguments[i], signature.parameters[i].type));
    // The step counter and the stack base are reset on every top-level call. The step limit and
    // the stack budget therefore count from this call, not from earlier ones.
    module_->runtime.steps = 0;
    module_->runtime.stackBase = internal::stackPosition();
    // invoke moves the values into the routine's slots and puts the final values of the
    // by-reference parameters back into values.
    Value result = internal::invoke(routine, module_->runtime, values, routine.pos);
    // Only by-reference parameters change the caller's span. For a routine Inc(var X: Integer)
    // called with {1}, arguments[0] afterwards holds the routine's last value of X.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (signature.parameters[i].byReference)
            arguments[i] = std::move(values[i]);
    return result;
}

void ScriptModule::setStepLimit(std::uint64_t steps)
{
    // The limit stays in effect across calls; only the step counter is reset by each call.
    module_->runtime.stepLimit = steps;
}

ScriptExpression::ScriptExpression(std::string_view text, const ScriptBindings& bindings,
                                   const TraFunctionRegistry& registry)
    : expression_(std::make_unique<detail::CompiledExpression>())
{
    // A parse error is thrown from here and no expression object is built.
    const internal::SyntaxExprPtr syntax = internal::parseExpression(text);
    expression_->expression =
        internal::Binder(bindings, registry, expression_->functionSignatures).bindExpression(*syntax);
}

ScriptExpression::~ScriptExpression() = default;
ScriptExpression::ScriptExpression(ScriptExpression&&) noexcept = default;
ScriptExpression& ScriptExpression::operator=(ScriptExpression&&) noexcept = default;

const ScriptType& ScriptExpression::type() const
{
    return expression_->expression->type;
}

Value ScriptExpression::evaluate()
{
    // The frame has no local slots; only the runtime is supplied. The step counter and stack base
    // are not reset here, unlike in ScriptModule::call.
    internal::Frame frame{expression_->runtime, nullptr};
    return expression_->expression->eval(frame);
}

} // namespace kestrova::script
