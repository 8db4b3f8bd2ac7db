/*
 * Builds the expression nodes that call compiled script routines and registered host functions,
 * and provides invoke, which runs a compiled routine. The arguments are evaluated into values and
 * run through a slot array or a TraParamList. The final values of var parameters are then written
 * back through each argument's writeBack place. Every routine call goes through CallDepthGuard,
 * which keeps the depth in the shared Runtime and measures stack use against Runtime::stackBase.
 * That base must be set before the outermost call, as ScriptModule::call does.
 */
#include "internal/nodes.h"

namespace kestrova::script::internal {

namespace {

// Keeps the depth of nested script calls bounded, so that endless recursion is an error, not a crash.
class CallDepthGuard {
public:
    CallDepthGuard(Runtime& runtime, const Position& pos) : runtime_(runtime)
    {
        const std::uintptr_t here = stackPosition();
        // The distance is taken in either direction, so the check works whichever way the stack
        // grows.
        const std::uintptr_t used = here > runtime_.stackBase ? here - runtime_.stackBase : runtime_.stackBase - here;
        // The check throws before the depth is incremented. A failed construction therefore leaves
        // callDepth unchanged, and the destructor, which does not run in that case, has nothing to
        // undo.
        if (runtime_.callDepth >= maxCallDepth || used > stackBudget)
            runtimeError(pos, "Stack overflow: calls nested deeper than " + std::to_string(runtime_.callDepth));
        ++runtime_.callDepth;
    }
    ~CallDepthGuard() { --runtime_.callDepth; }
    CallDepthGuard(const CallDepthGuard&) = delete;
    CallDepthGuard& operator=(const CallDepthGuard&) = delete;

private:
    Runtime& runtime_;
};

void writeBack(Frame& frame, const std::vector<Argument>& arguments, std::span<const Value> finalValues)
{
    // finalValues has the same indexes as arguments. Only arguments bound to a var parameter carry
    // a writeBack place; the others are skipped.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i].writeBack)
            arguments[i].writeBack->place(frame) = finalValues[i];
}

class RoutineCall final : public Expr {
public:
    RoutineCall(Position pos, const CompiledRoutine& routine, std::vector<Argument> arguments)
        : Expr(pos, routine.signature.result), routine_(routine), arguments_(std::move(arguments))
    {
    }
    Value eval(Frame& frame) const override
    {
        std::vector<Value> values;
        values.reserve(arguments_.size());
        // The arguments are evaluated left to right, all of them before the routine starts.
        for (const Argument& argument : arguments_)
            values.push_back(argument.value->eval(frame));
        // After invoke, values holds the routine's final values for by-reference parameters and
        // empty Values for the rest.
        Value result = invoke(routine_, frame.runtime, values, pos);
        // The write-back has to follow invoke, so that the caller's variables see the changes the
        // routine made.
        writeBack(frame, arguments_, values);
        return result;
    }

private:
    const CompiledRoutine& routine_;
    std::vector<Argument> arguments_;
};

// A call of a registered function: the arguments go into the slots of a parameter list, the function runs
// on an instance the engine creates for it, var slots are copied back and the value is the result slot.
class FunctionCall final : public Expr {
public:
    FunctionCall(Position pos, TraFunctionClass functionClass, const Signature& signature,
                 std::vector<Argument> arguments)
        : Expr(pos, signature.result), class_(functionClass), signature_(signature), arguments_(std::move(arguments))
    {
        // A throwaway instance is created only to ask whether the function wants a fresh instance
        // on each call. If it does not, one instance is kept in shared_ and reused by every
        // evaluation of this node.
        const std::unique_ptr<TraSystemFunction> probe = class_.create();
        if (!probe->NewInstancePerCall())
            shared_ = class_.create();
    }
    Value eval(Frame& frame) const override
    {
        TraParamList params(signature_);
        // The arguments fill slots 0 to n-1 in order. The result slot of a function is the next
        // one, at index n.
        for (std::size_t i = 0; i < arguments_.size(); ++i)
            params.setSlot(static_cast<int>(i), arguments_[i].value->eval(frame));
        // Errors raised by the host function are reported at the position of this call.
        atPosition(pos, [&] {
            if (shared_) {
                shared_->Execute(params);
            } else {
                const std::unique_ptr<TraSystemFunction> instance = class_.create();
                instance->Execute(params);
            }
        });
        writeBack(frame, arguments_, params.slotValues());
        // A procedure call yields an empty Value.
        return signature_.isFunction() ? params.slot(static_cast<int>(arguments_.size())) : Value();
    }

private:
    TraFunctionClass class_;
    const Signature& signature_;
    std::vector<Argument> arguments_;
    std::unique_ptr<TraSystemFunction> shared_;
};

} // namespace

Value invoke(const CompiledRoutine& routine, Runtime& runtime, std::span<Value> arguments, const Position& callPos)
{
    const CallDepthGuard depth(runtime, callPos);
    std::vector<Value> slots;
    // The slots hold the parameters first, then the routine's other slots, such as its locals and
    // its result. Only the first arguments.size() slots come from the caller; the rest start at
    // the default value of their type.
    slots.reserve(routine.slotTypes.size());
    for (std::size_t i = 0; i < routine.slotTypes.size(); ++i)
        slots.push_back(i < arguments.size() ? std::move(arguments[i]) : defaultValue(routine.slotTypes[i]));
    Frame frame{runtime, slots.data()};
    // Statements run in order until one returns Exit; any other flow value goes on to the next
    // statement.
    for (const StmtPtr& statement : routine.body)
        if (statement->run(frame) == Flow::Exit)
            break;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        arguments[i] = routine.signature.parameters[i].byReference ? std::move(slots[i]) : Value();
    // A function returns the value left in its result slot; if the body never assigned it, that is
    // the type's default.
    return routine.signature.isFunction() ? std::move(slots[routine.resultSlot()]) : Value();
}

ExprPtr makeRoutineCall(Position pos, const CompiledRoutine& routine, std::vector<Argument> arguments)
{
    return std::make_unique<RoutineCall>(pos, routine, std::move(arguments));
}

ExprPtr makeFunctionCall(Position pos, TraFunctionClass functionClass, const Signature& signature,
                         std::vector<Argument> arguments)
{
    return std::make_unique<FunctionCall>(pos, functionClass, signature, std::move(arguments));
}

} // namespace kestrova::script::internal
