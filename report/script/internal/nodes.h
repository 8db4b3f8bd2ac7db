#pragma once

// The executable tree: every name already resolved to a slot, an element's property id, a pipeline field or a
// function class, and every implicit conversion made explicit.

#include "function_registry.h"
#include "runtime.h"
#include "script_object.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kestrova::script::internal {

class Expr {
public:
    Expr(Position pos, ScriptType type) : pos(pos), type(std::move(type)) {}
    virtual ~Expr() = default;
    Expr(const Expr&) = delete;
    Expr& operator=(const Expr&) = delete;

    virtual Value eval(Frame& frame) const = 0;
    // The value when it is known without running (literals, and what is folded from them).
    virtual const Value* constant() const { return nullptr; }

    const Position pos;
    const ScriptType type;
};
using ExprPtr = std::unique_ptr<Expr>;

// A variable: a slot of the running routine or of the module.
class PlaceExpr : public Expr {
public:
    using Expr::Expr;
    virtual Value& place(Frame& frame) const = 0;
    Value eval(Frame& frame) const override { return place(frame); }
    // True when both name the same variable.
    virtual bool samePlace(const PlaceExpr& other) const = 0;
};

enum class Flow : std::uint8_t { Normal, Exit, Break, Continue };

class Stmt {
public:
    explicit Stmt(Position pos) : pos(pos) {}
    virtual ~Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    // Counts one step, then executes.
    Flow run(Frame& frame) const
    {
        frame.step(pos);
        return exec(frame);
    }

    const Position pos;

private:
    virtual Flow exec(Frame& frame) const = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;

// A procedure or function of a module.
struct CompiledRoutine {
    Signature signature;
    Position pos;
    std::vector<ScriptType> slotTypes; // parameters, then the result of a function, then the locals
    std::vector<StmtPtr> body;

    int resultSlot() const { return static_cast<int>(signature.parameters.size()); }
};

// Runs the routine with arguments already of the parameter types; var parameters' final values are written
// back into `arguments`.
Value invoke(const CompiledRoutine& routine, Runtime& runtime, std::span<Value> arguments, const Position& callPos);

// expressions
ExprPtr makeLiteral(Position pos, ScriptType type, Value value);
ExprPtr makeLocal(Position pos, ScriptType type, int slot);
ExprPtr makeGlobal(Position pos, ScriptType type, int slot);
ExprPtr makeObjectConstant(Position pos, ScriptObject& object);
ExprPtr makeConversion(ExprPtr operand, ScriptType target);
ExprPtr makeUnary(Position pos, Tok op, ExprPtr operand, ScriptType type);
ExprPtr makeBinary(Position pos, Tok op, ExprPtr left, ExprPtr right, ScriptType type);
// For `s := s + text` with strings: takes `text` out of `value` and returns it, so that the assignment can add
// to the string in place; nullptr (and `value` untouched) for anything else.
ExprPtr takeAppendedText(ExprPtr& value, const PlaceExpr& target);
ExprPtr makeArray(Position pos, std::vector<ExprPtr> items);
ExprPtr makePropertyRead(Position pos, ScriptObject& object, const ScriptProperty& property);
ExprPtr makeDynamicPropertyRead(Position pos, ExprPtr object, std::string name);
ExprPtr makeFieldRead(Position pos, ScriptPipeline& pipeline, int field);
ExprPtr makeDynamicFieldRead(Position pos, ScriptPipeline& pipeline, ExprPtr fieldName);

// An argument of a call: its expression, and where a var parameter's value goes back (nullptr for none).
struct Argument {
    ExprPtr value;
    const PlaceExpr* writeBack = nullptr;
};
ExprPtr makeRoutineCall(Position pos, const CompiledRoutine& routine, std::vector<Argument> arguments);
ExprPtr makeFunctionCall(Position pos, TraFunctionClass functionClass, const Signature& signature,
                         std::vector<Argument> arguments);

// statements
StmtPtr makeAssignment(Position pos, ExprPtr target, ExprPtr value); // target is a PlaceExpr
StmtPtr makePropertyWrite(Position pos, ScriptObject& object, int property, ExprPtr value);
StmtPtr makeDynamicPropertyWrite(Position pos, ExprPtr object, std::string name, ExprPtr value);
StmtPtr makeEvaluation(Position pos, ExprPtr call);
StmtPtr makeBlock(Position pos, std::vector<StmtPtr> body);
StmtPtr makeIf(Position pos, ExprPtr condition, StmtPtr then, StmtPtr otherwise);
StmtPtr makeWhile(Position pos, ExprPtr condition, StmtPtr body);
StmtPtr makeRepeat(Position pos, std::vector<StmtPtr> body, ExprPtr condition);
StmtPtr makeFor(Position pos, ExprPtr variable, ExprPtr from, ExprPtr to, bool downTo, StmtPtr body);
StmtPtr makeJump(Position pos, Flow flow);

struct CaseRange {
    Value low;
    Value high;
};
struct CaseBranch {
    std::vector<CaseRange> ranges;
    StmtPtr body;
};
StmtPtr makeCase(Position pos, ExprPtr selector, std::vector<CaseBranch> branches, std::vector<StmtPtr> otherwise);

} // namespace kestrova::script::internal
