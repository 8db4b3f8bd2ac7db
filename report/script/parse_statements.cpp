/*
 * Parses statements into SyntaxStmt nodes by recursive descent: statement looks at the first token
 * and hands off to the parser for a block, if, while, repeat, for, case or simple statement. Empty
 * statements stand wherever a statement may be left out and statementList drops them. Each
 * statement passes a NestingGuard, bounding how deeply blocks and branches nest.
 */
#include "internal/parser_core.h"

#include "common/text.h"

namespace kestrova::script::internal {

namespace {

template <class Node> SyntaxStmtPtr makeStatement(Position pos, Node node)
{
    return std::make_unique<SyntaxStmt>(SyntaxStmt{pos, std::move(node)});
}

} // namespace

Compound Parser::compound()
{
    expect(Tok::Begin);
    Compound block{statementList(Tok::End_, Tok::End_)};
    expect(Tok::End_);
    return block;
}

// Statements separated by ";" up to (not including) one of the closing words; empty ones are dropped.
std::vector<SyntaxStmtPtr> Parser::statementList(Tok end, Tok orEnd)
{
    std::vector<SyntaxStmtPtr> statements;
    for (;;) {
        SyntaxStmtPtr next = statement();
        if (!std::holds_alternative<EmptyStatement>(next->node))
            statements.push_back(std::move(next));
        if (accept(Tok::Semicolon))
            continue;
        // A statement without a following semicolon must end the list, so a missing ; between two
        // statements is reported here; a trailing ; before end only adds an empty statement.
        if (peek().kind != end && peek().kind != orEnd)
            fail(peek(), "Missing operator or semicolon");
        return statements;
    }
}

SyntaxStmtPtr Parser::statement()
{
    const NestingGuard guard(*this);
    const Position pos = peek().pos;
    switch (peek().kind) {
    case Tok::Begin: return makeStatement(pos, compound());
    case Tok::If: return ifStatement();
    case Tok::While: {
        next();
        SyntaxExprPtr condition = expression();
        expect(Tok::Do);
        return makeStatement(pos, WhileStatement{std::move(condition), statement()});
    }
    case Tok::Repeat: {
        next();
        std::vector<SyntaxStmtPtr> body = statementList(Tok::Until, Tok::Until);
        expect(Tok::Until);
        return makeStatement(pos, RepeatStatement{std::move(body), expression()});
    }
    case Tok::For: return forStatement();
    case Tok::Case: return caseStatement();
    case Tok::Semicolon:
    case Tok::End_:
    case Tok::Until:
    // These tokens can only follow a left-out statement, as in begin end, x := 1; end or if c then
    // else y, so an EmptyStatement is returned without consuming the token.
    case Tok::Else: return makeStatement(pos, EmptyStatement{});
    case Tok::Identifier: return simpleStatement();
    default: unexpected("Statement");
    }
}

// An assignment, a call, or Exit, Break or Continue.
SyntaxStmtPtr Parser::simpleStatement()
{
    const Position pos = peek().pos;
    static constexpr std::pair<std::string_view, Jump> jumps[] = {
        {"Exit", Jump::Exit}, {"Break", Jump::Break}, {"Continue", Jump::Continue}};
    for (const auto& [word, jump] : jumps) {
        // Exit, Break and Continue are matched without regard to case, but not when := follows, so
        // a variable of that name can still be assigned.
        if (sameTextIgnoringCase(peek().text, word) && peek(1).kind != Tok::Assign) {
            next();
            return makeStatement(pos, JumpStatement{jump});
        }
    }
    SyntaxExprPtr target = designator();
    if (accept(Tok::Assign))
        return makeStatement(pos, Assignment{std::move(target), expression()});
    // Any designator without := becomes a call statement; whether it names something callable is
    // not checked here.
    return makeStatement(pos, CallStatement{std::move(target)});
}

SyntaxStmtPtr Parser::ifStatement()
{
    const Position pos = next().pos;
    SyntaxExprPtr condition = expression();
    expect(Tok::Then);
    SyntaxStmtPtr then = statement();
    // The innermost if takes the else first, so in if a then if b then x else y the else belongs
    // to if b.
    SyntaxStmtPtr otherwise = accept(Tok::Else) ? statement() : nullptr;
    return makeStatement(pos, IfStatement{std::move(condition), std::move(then), std::move(otherwise)});
}

SyntaxStmtPtr Parser::forStatement()
{
    const Position pos = next().pos;
    ForStatement loop;
    loop.variable = identifier();
    expect(Tok::Assign);
    loop.from = expression();
    if (accept(Tok::Downto))
        loop.downTo = true;
    else
        expect(Tok::To);
    loop.to = expression();
    expect(Tok::Do);
    loop.body = statement();
    return makeStatement(pos, std::move(loop));
}

// case Selector of 1, 3..5: Statement; 'A': Statement; else Statements end
SyntaxStmtPtr Parser::caseStatement()
{
    const Position pos = next().pos;
    CaseStatement cases;
    cases.selector = expression();
    expect(Tok::Of);
    // Arms are separated by semicolons, one after the last arm being optional; each label is a
    // single value, with high left null, or a low..high range.
    while (peek().kind != Tok::Else && peek().kind != Tok::End_) {
        CaseArm arm;
        do {
            SyntaxExprPtr low = expression();
            SyntaxExprPtr high = accept(Tok::DotDot) ? expression() : nullptr;
            arm.labels.push_back({std::move(low), std::move(high)});
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        arm.body = statement();
        cases.arms.push_back(std::move(arm));
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::Else))
        cases.otherwise = statementList(Tok::End_, Tok::End_);
    expect(Tok::End_);
    return makeStatement(pos, std::move(cases));
}

} // namespace kestrova::script::internal
