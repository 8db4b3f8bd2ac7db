/*
 * Defines the expression nodes for literals, local and global variables, conversions, unary and
 * binary operators, short-circuit Booleans and open arrays, together with the factories that build
 * them. makeConversion and makeUnary fold an operand whose value is already known into a Literal
 * while the expression is being built, so those errors are raised at compile time. makeBinary
 * chooses short-circuit evaluation for Boolean and/or. takeAppendedText lets makeAssignment in the
 * statements file recognise `s := s + text` and turn it into an in-place append. Every evaluation
 * goes through a Frame, which supplies the local slots and the runtime's globals.
 */
#include "internal/nodes.h"

#include "internal/operators.h"

namespace kestrova::script::internal {

namespace {

class Literal final : public Expr {
public:
    Literal(Position pos, ScriptType type, Value value) : Expr(pos, std::move(type)), value_(std::move(value)) {}
    Value eval(Frame&) const override { return value_; }
    // A non-null constant() is what makes makeConversion and makeUnary fold at build time.
    const Value* constant() const override { return &value_; }

private:
    Value value_;
};

class Local final : public PlaceExpr {
public:
    Local(Position pos, ScriptType type, int slot) : PlaceExpr(pos, std::move(type)), slot_(slot) {}
    // The slot index is chosen at bind time and indexes the current frame's local array.
    Value& place(Frame& frame) const override { return frame.locals[slot_]; }
    bool samePlace(const PlaceExpr& other) const override
    {
        // Two places are the same only if they are of the same kind with the same slot. A Local
        // and a Global with equal indexes are different places.
        const auto* local = dynamic_cast<const Local*>(&other);
        return local && local->slot_ == slot_;
    }

private:
    int slot_;
};

class Global final : public PlaceExpr {
public:
    Global(Position pos, ScriptType type, int slot) : PlaceExpr(pos, std::move(type)), slot_(slot) {}
    // Globals live in the Runtime, so every frame that shares it sees the same slots.
    Value& place(Frame& frame) const override { return frame.runtime.globals[slot_]; }
    bool samePlace(const PlaceExpr& other) const override
    {
        const auto* global = dynamic_cast<const Global*>(&other);
        return global && global->slot_ == slot_;
    }

private:
    int slot_;
};

class Conversion final : public Expr {
public:
    // The node takes its position from the operand, so a failed conversion is reported where the
    // converted expression stands.
    Conversion(ExprPtr operand, ScriptType target) : Expr(operand->pos, std::move(target)), operand_(std::move(operand))
    {
    }
    Value eval(Frame& frame) const override
    {
        // The operand is evaluated outside atPosition, so errors inside it keep their own
        // positions.
        const Value value = operand_->eval(frame);
        return atPosition(pos, [&] { return convert(value, type); });
    }

private:
    ExprPtr operand_;
};

class Unary final : public Expr {
public:
    Unary(Position pos, Tok op, ExprPtr operand, ScriptType type)
        : Expr(pos, std::move(type)), op_(op), operand_(std::move(operand))
    {
    }
    Value eval(Frame& frame) const override
    {
        const Value value = operand_->eval(frame);
        return atPosition(pos, [&] { return applyUnary(op_, value); });
    }

private:
    Tok op_;
    ExprPtr operand_;
};

class Binary final : public Expr {
public:
    Binary(Position pos, Tok op, ExprPtr left, ExprPtr right, ScriptType type)
        : Expr(pos, std::move(type)), op_(op), left_(std::move(left)), right_(std::move(right))
    {
    }
    Value eval(Frame& frame) const override
    {
        // Both operands are always evaluated, left first.
        const Value left = left_->eval(frame);
        const Value right = right_->eval(frame);
        return atPosition(pos, [&] { return applyBinary(op_, left, right); });
    }

    // The right operand of `target + text` over strings.
    ExprPtr takeAppendedText(const PlaceExpr& target)
    {
        const auto* left = dynamic_cast<const PlaceExpr*>(left_.get());
        // All conditions must hold: the operator is +, the result and both operands are strings,
        // and the left operand is the same place as the target. Otherwise nullptr leaves the node
        // untouched.
        if (op_ != Tok::Plus || type.kind != TypeKind::String || !left || left->type.kind != TypeKind::String ||
            right_->type.kind != TypeKind::String || !left->samePlace(target))
            return nullptr;
        // After a successful return this node no longer has its right operand. The caller uses
        // only the returned text and drops the rest.
        return std::move(right_);
    }

private:
    Tok op_;
    ExprPtr left_;
    ExprPtr right_;
};

// `and` and `or` over Booleans stop as soon as the left operand decides.
class ShortCircuit final : public Expr {
public:
    ShortCircuit(Position pos, bool isAnd, ExprPtr left, ExprPtr right)
        : Expr(pos, ScriptType::boolean()), isAnd_(isAnd), left_(std::move(left)), right_(std::move(right))
    {
    }
    Value eval(Frame& frame) const override
    {
        const bool left = left_->eval(frame).asBoolean();
        // The left value decides the result when it differs from isAnd_. With and, false returns
        // false at once; with or, true returns true at once. In every other case the result is the
        // right operand's value.
        if (left != isAnd_)
            return Value(left);
        return right_->eval(frame);
    }

private:
    bool isAnd_;
    ExprPtr left_;
    ExprPtr right_;
};

class ArrayOfValues final : public Expr {
public:
    ArrayOfValues(Position pos, std::vector<ExprPtr> items)
        : Expr(pos, ScriptType::arrayOfConst()), items_(std::move(items))
    {
    }
    Value eval(Frame& frame) const override
    {
        ValueArray values;
        values.reserve(items_.size());
        // The items are evaluated in order into a fresh array on every evaluation.
        for (const ExprPtr& item : items_)
            values.push_back(item->eval(frame));
        return Value(std::move(values));
    }

private:
    std::vector<ExprPtr> items_;
};

} // namespace

ExprPtr makeLiteral(Position pos, ScriptType type, Value value)
{
    return std::make_unique<Literal>(pos, std::move(type), std::move(value));
}

ExprPtr makeLocal(Position pos, ScriptType type, int slot)
{
    return std::make_unique<Local>(pos, std::move(type), slot);
}

ExprPtr makeGlobal(Position pos, ScriptType type, int slot)
{
    return std::make_unique<Global>(pos, std::move(type), slot);
}

ExprPtr makeObjectConstant(Position pos, ScriptObject& object)
{
    // The literal holds a pointer to the object, so the object must outlive the expression. Its
    // type is named after the object's class.
    return makeLiteral(pos, ScriptType::object(std::string(object.className())), Value(&object));
}

// A conversion of a known value is made once, here.
ExprPtr makeConversion(ExprPtr operand, ScriptType target)
{
    // A failed folding is thrown while the expression is being built, at the operand's position.
    // The folded literal takes the target type.
    if (const Value* value = operand->constant())
        return atPosition(operand->pos, [&] { return makeLiteral(operand->pos, target, convert(*value, target)); });
    return std::make_unique<Conversion>(std::move(operand), std::move(target));
}

ExprPtr makeUnary(Position pos, Tok op, ExprPtr operand, ScriptType type)
{
    // Folding also turns an operator error on a constant, such as one from applyUnary, into a
    // build-time error at the operator's position.
    if (const Value* value = operand->constant())
        return atPosition(pos, [&] { return makeLiteral(pos, type, applyUnary(op, *value)); });
    return std::make_unique<Unary>(pos, op, std::move(operand), std::move(type));
}

ExprPtr takeAppendedText(ExprPtr& value, const PlaceExpr& target)
{
    auto* binary = dynamic_cast<Binary*>(value.get());
    // Only a Binary node can qualify; for any other expression the value is left as it was.
    return binary ? binary->takeAppendedText(target) : nullptr;
}

ExprPtr makeBinary(Position pos, Tok op, ExprPtr left, ExprPtr right, ScriptType type)
{
    // Only Boolean-typed and/or short-circuits. and/or of any other type go through applyBinary
    // with both operands evaluated.
    if (type.kind == TypeKind::Boolean && (op == Tok::And || op == Tok::Or))
        return std::make_unique<ShortCircuit>(pos, op == Tok::And, std::move(left), std::move(right));
    return std::make_unique<Binary>(pos, op, std::move(left), std::move(right), std::move(type));
}

ExprPtr makeArray(Position pos, std::vector<ExprPtr> items)
{
    return std::make_unique<ArrayOfValues>(pos, std::move(items));
}

} // namespace kestrova::script::internal
