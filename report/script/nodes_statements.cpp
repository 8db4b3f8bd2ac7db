/*
 * Defines the statement nodes and their factories: assignment, in-place string append, call
 * statements, blocks, if, while, repeat, for, case and jumps. Each statement returns a Flow value.
 * Break, Continue and Exit rise through blocks and branches until a loop consumes Break and
 * Continue, or invoke stops on Exit. Each completed loop iteration calls frame.step, which counts
 * toward the runtime's step limit. makeAssignment uses takeAppendedText to turn `s := s + text`
 * into an Append.
 */
#include "internal/nodes.h"
#include "internal/operators.h"

#include <algorithm>

namespace kestrova::script::internal {

namespace {

Flow runAll(Frame& frame, const std::vector<StmtPtr>& statements)
{
    for (const StmtPtr& statement : statements)
        if (const Flow flow = statement->run(frame); flow != Flow::Normal)
            return flow;
    return Flow::Normal;
}

class Assignment final : public Stmt {
public:
    Assignment(Position pos, ExprPtr target, ExprPtr value)
        : Stmt(pos), target_(std::move(target)), value_(std::move(value))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        Value value = value_->eval(frame);
        // The value is evaluated before the target's slot reference is taken. The binder must pass
        // a PlaceExpr as the target, since the cast is not checked.
        static_cast<const PlaceExpr&>(*target_).place(frame) = std::move(value);
        return Flow::Normal;
    }

    ExprPtr target_;
    ExprPtr value_;
};

// `s := s + text` over strings: the text is added to the string where it is, so that a loop building a long
// string takes time in proportion to its length rather than to its square.
class Append final : public Stmt {
public:
    Append(Position pos, ExprPtr target, ExprPtr text) : Stmt(pos), target_(std::move(target)), text_(std::move(text))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        // The text is evaluated before the place reference is taken, just as in Assignment.
        const Value text = text_->eval(frame);
        Value& place = static_cast<const PlaceExpr&>(*target_).place(frame);
        atPosition(pos, [&] {
            // Only a place that currently holds a string is extended in place. Any other value
            // falls back to the ordinary + through applyBinary.
            if (place.isString())
                place.appendString(text.asString());
            else
                place = applyBinary(Tok::Plus, place, text);
        });
        return Flow::Normal;
    }

    ExprPtr target_;
    ExprPtr text_;
};

class Evaluation final : public Stmt {
public:
    Evaluation(Position pos, ExprPtr call) : Stmt(pos), call_(std::move(call)) {}

private:
    Flow exec(Frame& frame) const override
    {
        // The call runs only for its side effects, so its value is discarded.
        call_->eval(frame);
        return Flow::Normal;
    }

    ExprPtr call_;
};

class Block final : public Stmt {
public:
    Block(Position pos, std::vector<StmtPtr> body) : Stmt(pos), body_(std::move(body)) {}

private:
    Flow exec(Frame& frame) const override { return runAll(frame, body_); }

    std::vector<StmtPtr> body_;
};

class If final : public Stmt {
public:
    If(Position pos, ExprPtr condition, StmtPtr then, StmtPtr otherwise)
        : Stmt(pos), condition_(std::move(condition)), then_(std::move(then)), otherwise_(std::move(otherwise))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        if (condition_->eval(frame).asBoolean())
            return then_->run(frame);
        // A missing else branch counts as Normal.
        return otherwise_ ? otherwise_->run(frame) : Flow::Normal;
    }

    ExprPtr condition_;
    StmtPtr then_;
    StmtPtr otherwise_;
};

// What a loop does after its body: Break ends it, Exit leaves the routine, Continue and Normal go on.
bool loopEnds(Flow flow, Flow& result)
{
    if (flow == Flow::Break || flow == Flow::Exit) {
        // Break is consumed here and becomes Normal for the loop's caller, while Exit is passed
        // up. Continue and Normal leave result untouched and return false.
        result = flow == Flow::Exit ? Flow::Exit : Flow::Normal;
        return true;
    }
    return false;
}

class While final : public Stmt {
public:
    While(Position pos, ExprPtr condition, StmtPtr body)
        : Stmt(pos), condition_(std::move(condition)), body_(std::move(body))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        Flow result = Flow::Normal;
        // The condition is checked before each pass, so a false start runs the body zero times.
        while (condition_->eval(frame).asBoolean()) {
            if (loopEnds(body_->run(frame), result))
                break;
            // A step is counted only after a body that did not end the loop, Continue included.
            frame.step(pos);
        }
        return result;
    }

    ExprPtr condition_;
    StmtPtr body_;
};

class Repeat final : public Stmt {
public:
    Repeat(Position pos, std::vector<StmtPtr> body, ExprPtr condition)
        : Stmt(pos), body_(std::move(body)), condition_(std::move(condition))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        Flow result = Flow::Normal;
        // The body always runs at least once. Continue still leads to the condition check.
        do {
            if (loopEnds(runAll(frame, body_), result))
                break;
            frame.step(pos);
        } while (!condition_->eval(frame).asBoolean());
        return result;
    }

    std::vector<StmtPtr> body_;
    ExprPtr condition_;
};

// The bounds are evaluated once; the variable takes each value in turn and keeps the last one.
class For final : public Stmt {
public:
    For(Position pos, ExprPtr variable, ExprPtr from, ExprPtr to, bool downTo, StmtPtr body)
        : Stmt(pos), variable_(std::move(variable)), from_(std::move(from)), to_(std::move(to)), downTo_(downTo),
          body_(std::move(body))
    {
    }

private:
    Flow exec(Frame& frame) const override
    {
        // The bounds are held in 64 bits, so stepping past the Integer limit cannot overflow. With
        // to = 2147483647, i reaches 2147483648 and the loop stops.
        const std::int64_t from = from_->eval(frame).asInteger();
        const std::int64_t to = to_->eval(frame).asInteger();
        const std::int64_t step = downTo_ ? -1 : 1;
        const auto& variable = static_cast<const PlaceExpr&>(*variable_);
        Flow result = Flow::Normal;
        // When from is past to, for example 5 to 3 going up, the body never runs and the variable
        // is not assigned.
        for (std::int64_t i = from; downTo_ ? i >= to : i <= to; i += step) {
            // The variable is set at the start of each pass, so changes the body makes to it do
            // not alter the count.
            variable.place(frame) = Value(static_cast<std::int32_t>(i));
            if (loopEnds(body_->run(frame), result))
                break;
            frame.step(pos);
        }
        return result;
    }

    ExprPtr variable_;
    ExprPtr from_;
    ExprPtr to_;
    bool downTo_;
    StmtPtr body_;
};

class Case final : public Stmt {
public:
    Case(Position pos, ExprPtr selector, std::vector<CaseBranch> branches, std::vector<StmtPtr> otherwise)
        : Stmt(pos), selector_(std::move(selector)), branches_(std::move(branches)), otherwise_(std::move(otherwise))
    {
    }

private:
    static bool within(const Value& v, const CaseRange& range)
    {
        // An Integer selector is compared numerically and inclusively: 3 lies within 1..3. Any
        // other selector is compared as text, with string ordering.
        if (v.isInteger())
            return range.low.asInteger() <= v.asInteger() && v.asInteger() <= range.high.asInteger();
        return range.low.asString() <= v.asString() && v.asString() <= range.high.asString();
    }

    Flow exec(Frame& frame) const override
    {
        const Value selector = selector_->eval(frame);
        // Branches are tried in order and the first branch with a matching range runs. The
        // branch's flow is returned, so Break or Exit inside it reaches the enclosing loop or
        // routine.
        for (const CaseBranch& branch : branches_)
            if (std::any_of(branch.ranges.begin(), branch.ranges.end(),
                            [&](const CaseRange& range) { return within(selector, range); }))
                return branch.body->run(frame);
        // With no match the else statements run; an empty else list yields Normal.
        return runAll(frame, otherwise_);
    }

    ExprPtr selector_;
    std::vector<CaseBranch> branches_;
    std::vector<StmtPtr> otherwise_;
};

class Jump final : public Stmt {
public:
    Jump(Position pos, Flow flow) : Stmt(pos), flow_(flow) {}

private:
    // The flow set at build time is returned; the enclosing loop or invoke acts on it.
    Flow exec(Frame&) const override { return flow_; }

    Flow flow_;
};

} // namespace

StmtPtr makeAssignment(Position pos, ExprPtr target, ExprPtr value)
{
    // `s := s + 'x'` becomes an Append of 'x' to s. `s := t + 'x'` stays an Assignment, because t
    // is not the same place as s.
    if (ExprPtr text = takeAppendedText(value, static_cast<const PlaceExpr&>(*target)))
        return std::make_unique<Append>(pos, std::move(target), std::move(text));
    return std::make_unique<Assignment>(pos, std::move(target), std::move(value));
}

StmtPtr makeEvaluation(Position pos, ExprPtr call)
{
    return std::make_unique<Evaluation>(pos, std::move(call));
}

StmtPtr makeBlock(Position pos, std::vector<StmtPtr> body)
{
    return std::make_unique<Block>(pos, std::move(body));
}

StmtPtr makeIf(Position pos, ExprPtr condition, StmtPtr then, StmtPtr otherwise)
{
    return std::make_unique<If>(pos, std::move(condition), std::move(then), std::move(otherwise));
}

StmtPtr makeWhile(Position pos, ExprPtr condition, StmtPtr body)
{
    return std::make_unique<While>(pos, std::move(condition), std::move(body));
}

StmtPtr makeRepeat(Position pos, std::vector<StmtPtr> body, ExprPtr condition)
{
    return std::make_unique<Repeat>(pos, std::move(body), std::move(condition));
}

StmtPtr makeFor(Position pos, ExprPtr variable, ExprPtr from, ExprPtr to, bool downTo, StmtPtr body)
{
    return std::make_unique<For>(pos, std::move(variable), std::move(from), std::move(to), downTo, std::move(body));
}

StmtPtr makeCase(Position pos, ExprPtr selector, std::vector<CaseBranch> branches, std::vector<StmtPtr> otherwise)
{
    return std::make_unique<Case>(pos, std::move(selector), std::move(branches), std::move(otherwise));
}

StmtPtr makeJump(Position pos, Flow flow)
{
    return std::make_unique<Jump>(pos, flow);
}

} // namespace kestrova::script::internal
