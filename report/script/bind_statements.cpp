/*
 * Turns parsed statement syntax into bound statement nodes, using the Binder's lookup and
 * expression binding. LoopScope raises loopDepth_ while a loop body is being bound, so Break and
 * Continue are accepted only inside a loop, while Exit is accepted anywhere. Assignments accept
 * three target forms: a property of a bound element or of a run-time object, a function's own name
 * standing for its result, and a variable. For loops, case labels and conditions are checked for
 * Integer, constant and Boolean values.
 */
#include "internal/binder.h"

#include "common/text.h"

namespace kestrova::script::internal {

namespace {

// Counts the loops around the statement being bound, for Break and Continue.
class LoopScope {
public:
    // Counts up on construction and down on destruction, so the depth is restored however the
    // scope is left, including stack unwinding.
    explicit LoopScope(int& depth) : depth_(depth) { ++depth_; }
    ~LoopScope() { --depth_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    // Refers to the Binder's loopDepth_, so a scope must not outlive the Binder.
    int& depth_;
};

} // namespace

std::vector<StmtPtr> Binder::statements(const std::vector<SyntaxStmtPtr>& syntax)
{
    std::vector<StmtPtr> bound;
    // Statements are bound in order, so the first error met is the one reported.
    for (const SyntaxStmtPtr& statement : syntax)
        bound.push_back(this->statement(*statement));
    return bound;
}

StmtPtr Binder::statement(const SyntaxStmt& syntax)
{
    const Position pos = syntax.pos;
    return std::visit(Overloaded{
                          [&](const Assignment& assign) { return assignment(syntax, assign); },
                          [&](const CallStatement& call) { return callStatement(syntax, call); },
                          [&](const Compound& block) { return makeBlock(pos, statements(block.body)); },
                          [&](const IfStatement& branch) {
                              // The condition, the then branch and the else branch are bound in
                              // source order; otherwise stays null when there is no else.
                              ExprPtr test = condition(*branch.condition);
                              StmtPtr then = statement(*branch.then);
                              StmtPtr otherwise = branch.otherwise ? statement(*branch.otherwise) : nullptr;
                              return makeIf(pos, std::move(test), std::move(then), std::move(otherwise));
                          },
                          [&](const WhileStatement& loop) {
                              ExprPtr test = condition(*loop.condition);
                              // Only the body is bound inside a loop scope; the condition is bound
                              // outside it.
                              return makeWhile(pos, std::move(test), loopBody(*loop.body));
                          },
                          [&](const RepeatStatement& loop) {
                              std::vector<StmtPtr> body;
                              {
                                  // The inner block closes the scope before the until condition is
                                  // bound, as with while, where only the body counts as inside the
                                  // loop.
                                  const LoopScope scope(loopDepth_);
                                  body = statements(loop.body);
                              }
                              return makeRepeat(pos, std::move(body), condition(*loop.condition));
                          },
                          [&](const ForStatement& loop) { return forLoop(syntax, loop); },
                          [&](const CaseStatement& cases) { return caseStatement(syntax, cases); },
                          [&](const JumpStatement& jump) {
                              if (jump.jump == Jump::Exit)
                                  return makeJump(pos, Flow::Exit);
                              // Break and Continue need loopDepth_ above zero, meaning at least
                              // one enclosing loop body is being bound.
                              if (loopDepth_ == 0)
                                  runtimeError(pos, "BREAK or CONTINUE outside of loop");
                              return makeJump(pos, jump.jump == Jump::Break ? Flow::Break : Flow::Continue);
                          },
                          [&](const EmptyStatement&) { return makeBlock(pos, {}); },
                      },
                      syntax.node);
}

StmtPtr Binder::loopBody(const SyntaxStmt& body)
{
    const LoopScope scope(loopDepth_);
    return statement(body);
}

ExprPtr Binder::condition(const SyntaxExpr& syntax)
{
    ExprPtr test = value(syntax);
    // Only Boolean or Variant conditions pass; coerce then adds a conversion from Variant when one
    // is needed.
    if (test->type.kind != TypeKind::Boolean && test->type.kind != TypeKind::Variant)
        runtimeError(syntax.pos, "Type of expression must be BOOLEAN");
    return coerce(std::move(test), ScriptType::boolean());
}

StmtPtr Binder::assignment(const SyntaxStmt& syntax, const Assignment& assign)
{
    const SyntaxExpr& target = *assign.target;
    // For property targets, a bound element's property is found and checked for read-only now, and
    // the value is converted to the property type. Any other object gets a dynamic write with the
    // value left unconverted.
    if (const auto* ref = std::get_if<MemberRef>(&target.node)) {
        if (ScriptObject* object = boundObject(*ref->object)) {
            const std::optional<ScriptProperty> property = object->findProperty(ref->member);
            if (!property)
                runtimeError(target.pos, "Undeclared identifier: '" + ref->member + "'");
            if (property->readOnly)
                runtimeError(target.pos, "Cannot assign to a read-only property: '" + ref->member + "'");
            return makePropertyWrite(target.pos, *object, property->id, coerce(value(*assign.value), property->type));
        }
        ExprPtr object = value(*ref->object);
        if (object->type.kind != TypeKind::Object && object->type.kind != TypeKind::Variant)
            runtimeError(target.pos, "Record, object or class type required");
        return makeDynamicPropertyWrite(target.pos, std::move(object), ref->member, value(*assign.value));
    }
    // Inside a function, its own name on the left stands for its result.
    const auto* ref = std::get_if<NameRef>(&target.node);
    // The function-name form applies only when no parameter or local has that name; a local with
    // the function's name is assigned as a plain variable instead. The name is upper-cased because
    // the keys in locals_ are upper case.
    if (ref && current_ && current_->signature.isFunction() &&
        sameTextIgnoringCase(ref->name, current_->signature.name) && !locals_.contains(asciiUpper(ref->name))) {
        ExprPtr result = makeLocal(target.pos, current_->signature.result, current_->resultSlot());
        return makeAssignment(syntax.pos, std::move(result), coerce(value(*assign.value), current_->signature.result));
    }
    if (ref) {
        // Only variables are assignable by name. Constants, elements, pipelines and routines fall
        // through to the final error, and an unknown name gets the undeclared message.
        const Symbol symbol = lookup(ref->name, target.pos);
        if (const auto* variable = std::get_if<Variable>(&symbol)) {
            ExprPtr place = name(target, ref->name);
            return makeAssignment(syntax.pos, std::move(place), coerce(value(*assign.value), variable->type));
        }
        if (std::holds_alternative<std::monostate>(symbol))
            runtimeError(target.pos, "Undeclared identifier: '" + ref->name + "'");
    }
    runtimeError(target.pos, "Left side cannot be assigned to");
}

// A statement that is a call: a procedure, or a function whose value is not needed.
StmtPtr Binder::callStatement(const SyntaxStmt& syntax, const CallStatement& call)
{
    const SyntaxExpr& expression = *call.call;
    // A call with parentheses is bound as an evaluation whatever its type, so a function's value
    // is discarded.
    if (const auto* ref = std::get_if<CallRef>(&expression.node))
        return makeEvaluation(syntax.pos, this->call(expression.pos, ref->name, ref->arguments));
    if (const auto* ref = std::get_if<NameRef>(&expression.node)) {
        const Symbol symbol = lookup(ref->name, expression.pos);
        // A bare routine or function name is called with no arguments.
        if (std::holds_alternative<const CompiledRoutine*>(symbol) || std::holds_alternative<Function>(symbol))
            return makeEvaluation(syntax.pos, this->call(expression.pos, ref->name, {}));
        if (std::holds_alternative<std::monostate>(symbol))
            runtimeError(expression.pos, "Undeclared identifier: '" + ref->name + "'");
    }
    // Any other expression used as a statement fails here.
    runtimeError(expression.pos, "Statement expected, but expression found");
}

StmtPtr Binder::forLoop(const SyntaxStmt& syntax, const ForStatement& loop)
{
    // The control variable must be an existing Integer variable, local or global. Both bounds are
    // converted to Integer, and the direction comes from downTo.
    const Symbol symbol = lookup(loop.variable, syntax.pos);
    const auto* variable = std::get_if<Variable>(&symbol);
    if (!variable)
        runtimeError(syntax.pos, "For loop control variable must be a variable: '" + loop.variable + "'");
    if (variable->type.kind != TypeKind::Integer)
        runtimeError(syntax.pos, "For loop control variable must be an Integer: '" + loop.variable + "'");
    ExprPtr place = variableRef(*variable, syntax.pos);
    ExprPtr from = coerce(value(*loop.from), ScriptType::integer());
    ExprPtr to = coerce(value(*loop.to), ScriptType::integer());
    // Only the body is bound inside a loop scope.
    return makeFor(syntax.pos, std::move(place), std::move(from), std::move(to), loop.downTo, loopBody(*loop.body));
}

StmtPtr Binder::caseStatement(const SyntaxStmt& syntax, const CaseStatement& cases)
{
    ExprPtr selector = value(*cases.selector);
    const ScriptType type = selector->type;
    // Selectors may be Integer or String. Each label is converted to the selector's type and must
    // bind to a constant.
    if (type.kind != TypeKind::Integer && type.kind != TypeKind::String)
        runtimeError(cases.selector->pos, "Ordinal type required");
    const auto constant = [&](const SyntaxExpr& label) {
        ExprPtr bound = coerce(value(label), type);
        if (!bound->constant())
            runtimeError(label.pos, "Constant expression expected");
        return *bound->constant();
    };
    std::vector<CaseBranch> branches;
    for (const CaseArm& arm : cases.arms) {
        CaseBranch branch;
        for (const CaseLabel& label : arm.labels) {
            Value low = constant(*label.low);
            // A label without a high bound is a single value, so 5 is stored as the range 5..5.
            Value high = label.high ? constant(*label.high) : low;
            branch.ranges.push_back({std::move(low), std::move(high)});
        }
        branch.body = statement(*arm.body);
        branches.push_back(std::move(branch));
    }
    // The otherwise statements are bound after all the arms.
    return makeCase(syntax.pos, std::move(selector), std::move(branches), statements(cases.otherwise));
}

} // namespace kestrova::script::internal
