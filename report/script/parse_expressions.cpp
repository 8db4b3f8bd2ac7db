/*
 * Parses expressions into SyntaxExpr trees by recursive descent, one function per precedence
 * level: relational, then adding (+, -, or, xor), then multiplying (*, /, div, mod, and, shl,
 * shr), then factors. Operators at one level associate to the left, so a - b - c is (a - b) - c.
 * Each node records its depth, the height of its subtree, and make rejects trees deeper than
 * maxNesting, while NestingGuard separately bounds the recursion itself.
 */
#include "internal/parser_core.h"

#include <algorithm>

namespace kestrova::script::internal {

template <class Node> SyntaxExprPtr Parser::make(Position pos, Node node, int depth)
{
    // The recursion guard cannot catch long flat chains such as 1+1+1+..., which the loops below
    // build into a left-deep tree without recursing, so the tree height is checked here; the error
    // points at the current token.
    if (depth > maxNesting)
        fail(peek(), "Expression too complicated");
    return std::make_unique<SyntaxExpr>(SyntaxExpr{pos, std::move(node), depth});
}

SyntaxExprPtr Parser::binary(Position pos, Tok op, SyntaxExprPtr left, SyntaxExprPtr right)
{
    // Depth is one more than the deeper operand: in 1 + 2 * 3 the product has depth 2 and the sum
    // 3.
    const int depth = std::max(left->depth, right->depth) + 1;
    return make(pos, BinaryOp{op, std::move(left), std::move(right)}, depth);
}

// Relational operators bind loosest and do not chain.
SyntaxExprPtr Parser::expression()
{
    const NestingGuard guard(*this);
    SyntaxExprPtr left = simpleExpression();
    switch (peek().kind) {
    case Tok::Equal:
    case Tok::NotEqual:
    case Tok::Less:
    case Tok::LessEqual:
    case Tok::Greater:
    case Tok::GreaterEqual: {
        const Token& op = next();
        // Only one relational operator is taken, so in a = b = c the second = is left unread for
        // the caller to reject.
        return binary(op.pos, op.kind, std::move(left), simpleExpression());
    }
    default: return left;
    }
}

SyntaxExprPtr Parser::simpleExpression()
{
    SyntaxExprPtr left = term();
    for (;;) {
        switch (peek().kind) {
        case Tok::Plus:
        case Tok::Minus:
        case Tok::Or:
        case Tok::Xor: {
            const Token& op = next();
            left = binary(op.pos, op.kind, std::move(left), term());
            break;
        }
        default: return left;
        }
    }
}

SyntaxExprPtr Parser::term()
{
    SyntaxExprPtr left = factor();
    for (;;) {
        switch (peek().kind) {
        case Tok::Star:
        case Tok::Slash:
        case Tok::Div:
        case Tok::Mod:
        case Tok::And:
        case Tok::Shl:
        case Tok::Shr: {
            const Token& op = next();
            left = binary(op.pos, op.kind, std::move(left), factor());
            break;
        }
        default: return left;
        }
    }
}

SyntaxExprPtr Parser::factor()
{
    const Token& token = peek();
    const Position pos = token.pos;
    switch (token.kind) {
    case Tok::Not:
    case Tok::Minus:
    case Tok::Plus: {
        // A unary operator applies to a single factor, so -a * b is (-a) * b and not a = b is (not
        // a) = b.
        const Tok op = next().kind;
        const NestingGuard guard(*this);
        SyntaxExprPtr operand = factor();
        const int depth = operand->depth + 1;
        return make(pos, UnaryOp{op, std::move(operand)}, depth);
    }
    case Tok::IntegerLiteral: return make(pos, IntegerLiteral{next().integer}, 1);
    case Tok::FloatLiteral: return make(pos, FloatLiteral{next().number}, 1);
    case Tok::StringLiteral: return make(pos, StringLiteral{next().text}, 1);
    case Tok::Nil: next(); return make(pos, NilLiteral{}, 1);
    case Tok::LParen: {
        next();
        SyntaxExprPtr inner = expression();
        expect(Tok::RParen);
        // Parentheses create no node, so they add nothing to the depth.
        return inner;
    }
    case Tok::LBracket: {
        next();
        std::vector<SyntaxExprPtr> items = expressionList(Tok::RBracket);
        int depth = 1;
        for (const SyntaxExprPtr& item : items)
            depth = std::max(depth, item->depth + 1);
        return make(pos, ArrayConstructor{std::move(items)}, depth);
    }
    case Tok::Identifier: return designator();
    default: unexpected("Expression");
    }
}

// name, name(arguments), then any number of .member and [index].
SyntaxExprPtr Parser::designator()
{
    const Position pos = peek().pos;
    std::string name = identifier();
    SyntaxExprPtr result;
    if (accept(Tok::LParen)) {
        std::vector<SyntaxExprPtr> arguments = expressionList(Tok::RParen);
        int depth = 1;
        for (const SyntaxExprPtr& argument : arguments)
            depth = std::max(depth, argument->depth + 1);
        // Foo() is a call with no arguments, while a bare Foo stays a NameRef.
        result = make(pos, CallRef{std::move(name), std::move(arguments)}, depth);
    } else {
        result = make(pos, NameRef{std::move(name)}, 1);
    }
    for (;;) {
        const int depth = result->depth + 1;
        if (accept(Tok::Dot)) {
            const Position member = peek().pos;
            result = make(member, MemberRef{std::move(result), identifier()}, depth);
        } else if (accept(Tok::LBracket)) {
            SyntaxExprPtr index = expression();
            expect(Tok::RBracket);
            // An index node is deeper than both the indexed value and the index; it takes the
            // position where the whole designator starts, whereas a member node takes the member
            // name's position.
            const int indexDepth = std::max(depth, index->depth + 1);
            const Position start = result->pos;
            result = make(start, IndexRef{std::move(result), std::move(index)}, indexDepth);
        } else {
            return result;
        }
    }
}

// Comma-separated expressions up to the closing token, which is consumed; the list may be empty.
std::vector<SyntaxExprPtr> Parser::expressionList(Tok close)
{
    std::vector<SyntaxExprPtr> items;
    // A comma must be followed by another expression, so f(1,) is an error.
    if (accept(close))
        return items;
    do
        items.push_back(expression());
    while (accept(Tok::Comma));
    expect(close);
    return items;
}

} // namespace kestrova::script::internal
