#pragma once

#include "syntax.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::script::internal {

// Recursive descent over the token list. Nesting is bounded so that a hostile or broken script cannot
// exhaust the stack, neither here nor later when the tree is bound and run.
class Parser {
public:
    explicit Parser(std::string_view source);

    ModuleSyntax module();
    SyntaxExprPtr expressionOnly();

private:
    // declarations
    void varSection(std::vector<VariableDecl>& into);
    RoutineDecl routine();
    void parameters(RoutineDecl& routine);
    ScriptType type();

    // statements
    Compound compound();
    std::vector<SyntaxStmtPtr> statementList(Tok end, Tok orEnd);
    SyntaxStmtPtr statement();
    SyntaxStmtPtr simpleStatement();
    SyntaxStmtPtr ifStatement();
    SyntaxStmtPtr forStatement();
    SyntaxStmtPtr caseStatement();

    // expressions, from the loosest binding to the tightest
    SyntaxExprPtr expression();
    SyntaxExprPtr simpleExpression();
    SyntaxExprPtr term();
    SyntaxExprPtr factor();
    SyntaxExprPtr designator();
    std::vector<SyntaxExprPtr> expressionList(Tok close);

    template <class Node> SyntaxExprPtr make(Position pos, Node node, int depth);
    SyntaxExprPtr binary(Position pos, Tok op, SyntaxExprPtr left, SyntaxExprPtr right);

    const Token& peek(std::size_t ahead = 0) const;
    const Token& next();
    bool accept(Tok kind);
    const Token& expect(Tok kind);
    std::string identifier();
    [[noreturn]] void fail(const Token& at, const std::string& message) const;
    [[noreturn]] void unexpected(std::string_view expected) const;

    // Counts the recursion of statements and parenthesised expressions.
    class NestingGuard {
    public:
        explicit NestingGuard(Parser& parser);
        ~NestingGuard() { --parser_.nesting_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Parser& parser_;
    };

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int nesting_ = 0;
};

// How deep statements and expressions may nest; far beyond any layout script.
inline constexpr int maxNesting = 200;

} // namespace kestrova::script::internal
