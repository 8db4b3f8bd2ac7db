#pragma once

// The syntax tree the parser builds: names unresolved, types as declared. The binder turns it into the
// executable tree once; the syntax tree is then dropped.

#include "lexer.h"
#include "signature.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kestrova::script::internal {

struct SyntaxExpr;
struct SyntaxStmt;
using SyntaxExprPtr = std::unique_ptr<SyntaxExpr>;
using SyntaxStmtPtr = std::unique_ptr<SyntaxStmt>;

struct IntegerLiteral {
    std::uint64_t value;
};
struct FloatLiteral {
    double value;
};
struct StringLiteral {
    std::string value;
};
struct NilLiteral {};
struct NameRef {
    std::string name;
};
// `object.member`
struct MemberRef {
    SyntaxExprPtr object;
    std::string member;
};
// `Data['ID']`
struct IndexRef {
    SyntaxExprPtr object;
    SyntaxExprPtr index;
};
// `name(arguments)`; a call without parentheses is a NameRef.
struct CallRef {
    std::string name;
    std::vector<SyntaxExprPtr> arguments;
};
// `[a, b, c]`, the argument of an `array of const` parameter
struct ArrayConstructor {
    std::vector<SyntaxExprPtr> items;
};
struct UnaryOp {
    Tok op;
    SyntaxExprPtr operand;
};
struct BinaryOp {
    Tok op;
    SyntaxExprPtr left;
    SyntaxExprPtr right;
};

struct SyntaxExpr {
    Position pos;
    std::variant<IntegerLiteral, FloatLiteral, StringLiteral, NilLiteral, NameRef, MemberRef, IndexRef, CallRef,
                 ArrayConstructor, UnaryOp, BinaryOp>
        node;
    int depth = 1; // of the tree below; the parser bounds it so that walking the tree cannot exhaust the stack
};

struct Assignment {
    SyntaxExprPtr target;
    SyntaxExprPtr value;
};
struct CallStatement {
    SyntaxExprPtr call;
}; // a NameRef or CallRef
struct Compound {
    std::vector<SyntaxStmtPtr> body;
};
struct IfStatement {
    SyntaxExprPtr condition;
    SyntaxStmtPtr then;
    SyntaxStmtPtr otherwise;
};
struct WhileStatement {
    SyntaxExprPtr condition;
    SyntaxStmtPtr body;
};
struct RepeatStatement {
    std::vector<SyntaxStmtPtr> body;
    SyntaxExprPtr condition;
};
struct ForStatement {
    std::string variable;
    SyntaxExprPtr from;
    SyntaxExprPtr to;
    bool downTo = false;
    SyntaxStmtPtr body;
};
struct CaseLabel {
    SyntaxExprPtr low;
    SyntaxExprPtr high;
}; // high is null for a single value
struct CaseArm {
    std::vector<CaseLabel> labels;
    SyntaxStmtPtr body;
};
struct CaseStatement {
    SyntaxExprPtr selector;
    std::vector<CaseArm> arms;
    std::vector<SyntaxStmtPtr> otherwise;
};
enum class Jump : std::uint8_t { Exit, Break, Continue };
struct JumpStatement {
    Jump jump;
};
struct EmptyStatement {};

struct SyntaxStmt {
    Position pos;
    std::variant<Assignment, CallStatement, Compound, IfStatement, WhileStatement, RepeatStatement, ForStatement,
                 CaseStatement, JumpStatement, EmptyStatement>
        node;
};

struct VariableDecl {
    Position pos;
    std::string name;
    ScriptType type;
};

struct RoutineDecl {
    Position pos;
    Signature signature;
    std::vector<Position> parameterPositions;
    std::vector<VariableDecl> locals;
    Compound body;
};

struct ModuleSyntax {
    std::vector<VariableDecl> globals;
    std::vector<RoutineDecl> routines;
};

} // namespace kestrova::script::internal
