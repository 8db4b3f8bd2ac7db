/*
 * Holds the Binder's name tables and binds a module in two passes: first the globals and every
 * routine heading are declared, then each routine body is bound with its own local table. Declared
 * names are keyed in ASCII upper case, so identifiers match regardless of case. lookup tries
 * locals, globals, module routines, bound elements, pipelines, TRUE and FALSE, and then registered
 * functions, so an earlier kind hides a later one of the same name. Registered function signatures
 * are parsed on first use and stored in the caller's signatures vector.
 */
#include "internal/binder.h"

#include "common/text.h"
#include "errors.h"

namespace kestrova::script::internal {

Binder::Binder(const ScriptBindings& bindings, const TraFunctionRegistry& registry,
               std::vector<std::unique_ptr<Signature>>& signatures)
    : bindings_(bindings), registry_(registry), signatures_(signatures)
{
}

void Binder::declare(std::map<std::string, Variable>& names, const std::string& name, Variable variable,
                     const Position& pos)
{
    // Duplicates are found on the upper-cased key, so Total and TOTAL clash.
    if (!names.emplace(asciiUpper(name), std::move(variable)).second)
        runtimeError(pos, "Identifier redeclared: '" + name + "'");
}

void Binder::bindModule(const ModuleSyntax& syntax, detail::CompiledModule& module)
{
    for (const VariableDecl& global : syntax.globals) {
        // A global's slot is its index in module.runtime.globals, where its type's default value
        // is stored at the same time.
        const int slot = static_cast<int>(module.runtime.globals.size());
        declare(globals_, global.name, {slot, global.type, true}, global.pos);
        module.runtime.globals.push_back(defaultValue(global.type));
    }
    // Every heading first, so that a routine may call one declared after it.
    for (const RoutineDecl& decl : syntax.routines) {
        // Slot layout per routine: the parameters, then the result slot for a function, then the
        // locals. The second pass numbers slots in the same order.
        auto routine = std::make_unique<CompiledRoutine>();
        routine->signature = decl.signature;
        routine->pos = decl.pos;
        for (const Parameter& parameter : decl.signature.parameters)
            routine->slotTypes.push_back(parameter.type);
        if (decl.signature.isFunction())
            routine->slotTypes.push_back(decl.signature.result);
        for (const VariableDecl& local : decl.locals)
            routine->slotTypes.push_back(local.type);
        const std::string key = asciiUpper(decl.signature.name);
        // A routine name may not repeat a global or another routine; bound elements and pipelines
        // are not checked here.
        if (globals_.contains(key) || !routines_.emplace(key, routine.get()).second)
            runtimeError(decl.pos, "Identifier redeclared: '" + decl.signature.name + "'");
        module.routines.push_back(std::move(routine));
    }
    for (std::size_t r = 0; r < syntax.routines.size(); ++r) {
        const RoutineDecl& decl = syntax.routines[r];
        CompiledRoutine& routine = *module.routines[r];
        // current_ and locals_ describe the routine being bound. They are reset for each routine,
        // and current_ is cleared after the loop, so later standalone expressions see no routine
        // context.
        current_ = &routine;
        locals_.clear();
        int slot = 0;
        for (const Parameter& parameter : decl.signature.parameters) {
            // parameterPositions is indexed by slot, which equals the parameter index here.
            declare(locals_, parameter.name, {slot, parameter.type, false}, decl.parameterPositions[slot]);
            ++slot;
        }
        // Skips the result slot, so the locals' slot numbers line up with slotTypes.
        if (decl.signature.isFunction())
            ++slot;
        for (const VariableDecl& local : decl.locals) {
            declare(locals_, local.name, {slot, local.type, false}, local.pos);
            ++slot;
        }
        if (decl.signature.isFunction())
            locals_.emplace("RESULT", Variable{routine.resultSlot(), decl.signature.result, false});
        routine.body = statements(decl.body.body);
    }
    current_ = nullptr;
}

ExprPtr Binder::bindExpression(const SyntaxExpr& syntax)
{
    // A standalone expression must have a value, so procedure calls are rejected.
    return value(syntax);
}

Binder::Symbol Binder::lookup(const std::string& name, const Position& pos)
{
    const std::string key = asciiUpper(name);
    if (const auto local = locals_.find(key); local != locals_.end())
        return local->second;
    if (const auto global = globals_.find(key); global != globals_.end())
        return global->second;
    if (const auto routine = routines_.find(key); routine != routines_.end())
        return routine->second;
    // Elements and pipelines are given the name as written, not the upper-case key.
    if (ScriptObject* object = bindings_.findObject(name))
        return object;
    if (ScriptPipeline* pipeline = bindings_.findPipeline(name))
        return pipeline;
    if (key == "TRUE" || key == "FALSE")
        return Value(key == "TRUE");
    if (std::optional<Function> function = registeredFunction(name, pos))
        return *function;
    return std::monostate{};
}

// A registered function is learnt from its signature text once per module, when a call first names it.
std::optional<Binder::Function> Binder::registeredFunction(const std::string& name, const Position& pos)
{
    const std::string key = asciiUpper(name);
    // Later lookups return the cached Function. A name the registry does not know gives nullopt,
    // and the caller then treats it as undeclared.
    if (const auto known = functions_.find(key); known != functions_.end())
        return known->second;
    const std::optional<TraFunctionClass> functionClass = registry_.find(name);
    if (!functionClass)
        return std::nullopt;
    // An instance is created only to read its signature text.
    const std::string text = functionClass->create()->GetSignature();
    try {
        signatures_.push_back(std::make_unique<Signature>(parseSignature(text)));
    } catch (const EScriptError& error) {
        runtimeError(pos, "The registered function '" + name + "' has an invalid signature: " + error.what());
    }
    // The cached Function points at a Signature owned by signatures_, so that vector must keep it
    // alive while bound calls use it.
    return functions_.emplace(key, Function{*functionClass, signatures_.back().get()}).first->second;
}

} // namespace kestrova::script::internal
