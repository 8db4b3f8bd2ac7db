/*
 * Holds the parser's token cursor, error reporting and the module-level grammar: var sections,
 * routine headers with parameters, and types. The whole source is tokenized in the constructor,
 * and peek, next, accept and expect move over that vector with at_, never past its last token.
 * Errors throw EScriptError with the offending token's line and column. parseModule and
 * parseExpression each build a fresh Parser for one source.
 */
#include "internal/parser.h"

#include "errors.h"
#include "internal/parser_core.h"

namespace kestrova::script::internal {

Parser::Parser(std::string_view source) : tokens_(tokenize(source)) {}

const Token& Parser::peek(std::size_t ahead) const
{
    // Lookahead past the end is clamped to the last token.
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
}

const Token& Parser::next()
{
    // Returns the current token, then advances unless it is the last, which therefore keeps being
    // returned.
    const Token& token = peek();
    if (at_ + 1 < tokens_.size())
        ++at_;
    return token;
}

bool Parser::accept(Tok kind)
{
    if (peek().kind != kind)
        return false;
    next();
    return true;
}

const Token& Parser::expect(Tok kind)
{
    if (peek().kind != kind)
        unexpected("'" + std::string(spelling(kind)) + "'");
    return next();
}

std::string Parser::identifier()
{
    if (peek().kind != Tok::Identifier)
        unexpected("Identifier");
    return next().text;
}

void Parser::fail(const Token& at, const std::string& message) const
{
    throw EScriptError(at.pos.line, at.pos.column, message);
}

void Parser::unexpected(std::string_view expected) const
{
    fail(peek(), std::string(expected) + " expected but " + describe(peek()) + " found");
}

Parser::NestingGuard::NestingGuard(Parser& parser) : parser_(parser)
{
    if (++parser_.nesting_ > maxNesting) {
        // A constructor that throws gets no destructor call, so the increment is undone here
        // before failing.
        --parser_.nesting_;
        parser_.fail(parser_.peek(), "Statements or expressions nested too deeply");
    }
}

ModuleSyntax Parser::module()
{
    ModuleSyntax module;
    for (;;) {
        switch (peek().kind) {
        case Tok::Var: varSection(module.globals); break;
        case Tok::Procedure:
        case Tok::Function: module.routines.push_back(routine()); break;
        case Tok::End: return module;
        default: unexpected("'procedure', 'function' or 'var'");
        }
    }
}

SyntaxExprPtr Parser::expressionOnly()
{
    SyntaxExprPtr result = expression();
    // The whole text must be one expression; a leftover token, such as the second = of a = b = c,
    // is reported here.
    if (peek().kind != Tok::End)
        fail(peek(), "Missing operator or semicolon");
    return result;
}

// var a, b: Integer; s: string;
void Parser::varSection(std::vector<VariableDecl>& into)
{
    expect(Tok::Var);
    do {
        std::vector<VariableDecl> group;
        do {
            const Position pos = peek().pos;
            group.push_back({pos, identifier(), {}});
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        const ScriptType declared = type();
        expect(Tok::Semicolon);
        for (VariableDecl& variable : group) {
            variable.type = declared;
            into.push_back(std::move(variable));
        }
    } while (peek().kind == Tok::Identifier);
}

RoutineDecl Parser::routine()
{
    RoutineDecl routine;
    routine.pos = peek().pos;
    const bool isFunction = next().kind == Tok::Function;
    routine.signature.name = identifier();
    // The parentheses are optional and may be empty: Foo, Foo() and Foo(X: Integer) are all
    // accepted.
    if (accept(Tok::LParen) && !accept(Tok::RParen)) {
        parameters(routine);
        expect(Tok::RParen);
    }
    if (isFunction) {
        expect(Tok::Colon);
        routine.signature.result = type();
    }
    expect(Tok::Semicolon);
    while (peek().kind == Tok::Var)
        varSection(routine.locals);
    routine.body = compound();
    expect(Tok::Semicolon);
    return routine;
}

// const Lang: string; var ppImage: TppImage; X, Y: Integer
void Parser::parameters(RoutineDecl& routine)
{
    do {
        // var makes the group by reference; const is accepted only without var and changes
        // nothing.
        const bool byReference = accept(Tok::Var);
        if (!byReference)
            accept(Tok::Const);
        std::vector<Position> positions;
        std::vector<std::string> names;
        do {
            positions.push_back(peek().pos);
            names.push_back(identifier());
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        const ScriptType declared = type();
        for (std::size_t i = 0; i < names.size(); ++i) {
            routine.signature.parameters.push_back({std::move(names[i]), declared, byReference});
            routine.parameterPositions.push_back(positions[i]);
        }
    } while (accept(Tok::Semicolon));
}

ScriptType Parser::type()
{
    if (accept(Tok::Array)) {
        expect(Tok::Of);
        expect(Tok::Const);
        return ScriptType::arrayOfConst();
    }
    return typeFromName(identifier());
}

} // namespace kestrova::script::internal

namespace kestrova::script::internal {

ModuleSyntax parseModule(std::string_view source)
{
    return Parser(source).module();
}

SyntaxExprPtr parseExpression(std::string_view source)
{
    return Parser(source).expressionOnly();
}

} // namespace kestrova::script::internal
