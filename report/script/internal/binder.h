#pragma once

#include "bindings.h"
#include "compiled.h"
#include "function_registry.h"
#include "syntax.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrova::script::internal {

// Visits a syntax node's alternatives with one lambda each.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 does not deduce aggregate template arguments by itself.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Resolves the names of a syntax tree, checks and converts its types, and builds the executable tree.
// Scopes, innermost first: the routine's parameters, result and locals; the module's globals and routines;
// the bound elements and pipelines; True and False; the registered functions.
class Binder {
public:
    Binder(const ScriptBindings& bindings, const TraFunctionRegistry& registry,
           std::vector<std::unique_ptr<Signature>>& signatures);

    void bindModule(const ModuleSyntax& syntax, detail::CompiledModule& module);
    ExprPtr bindExpression(const SyntaxExpr& syntax);

private:
    struct Variable {
        int slot;
        ScriptType type;
        bool global;
    };
    struct Function {
        TraFunctionClass functionClass;
        const Signature* signature;
    };
    using Symbol =
        std::variant<std::monostate, Variable, const CompiledRoutine*, ScriptObject*, ScriptPipeline*, Value, Function>;

    Symbol lookup(const std::string& name, const Position& pos);
    std::optional<Function> registeredFunction(const std::string& name, const Position& pos);
    void declare(std::map<std::string, Variable>& names, const std::string& name, Variable variable,
                 const Position& pos);

    // expressions (bind_expressions.cpp)
    ExprPtr expression(const SyntaxExpr& syntax);
    ExprPtr value(const SyntaxExpr& syntax);
    ExprPtr coerce(ExprPtr expression, const ScriptType& target);
    ExprPtr name(const SyntaxExpr& syntax, const std::string& name);
    static ExprPtr variableRef(const Variable& variable, const Position& pos);
    ExprPtr call(const Position& pos, const std::string& name, const std::vector<SyntaxExprPtr>& arguments);
    std::vector<Argument> arguments(const Position& pos, const Signature& signature,
                                    const std::vector<SyntaxExprPtr>& syntax);
    Argument byReference(const SyntaxExpr& syntax, const Parameter& parameter);
    ExprPtr member(const SyntaxExpr& syntax, const MemberRef& ref);
    ExprPtr index(const SyntaxExpr& syntax, const IndexRef& ref);
    ExprPtr unary(const SyntaxExpr& syntax, const UnaryOp& op);
    ExprPtr binary(const SyntaxExpr& syntax, const BinaryOp& op);
    ScriptObject* boundObject(const SyntaxExpr& syntax);

    // statements (bind_statements.cpp)
    StmtPtr statement(const SyntaxStmt& syntax);
    std::vector<StmtPtr> statements(const std::vector<SyntaxStmtPtr>& syntax);
    StmtPtr assignment(const SyntaxStmt& syntax, const Assignment& assignment);
    StmtPtr callStatement(const SyntaxStmt& syntax, const CallStatement& call);
    StmtPtr forLoop(const SyntaxStmt& syntax, const ForStatement& loop);
    StmtPtr caseStatement(const SyntaxStmt& syntax, const CaseStatement& cases);
    ExprPtr condition(const SyntaxExpr& syntax);
    StmtPtr loopBody(const SyntaxStmt& body);

    const ScriptBindings& bindings_;
    const TraFunctionRegistry& registry_;
    std::vector<std::unique_ptr<Signature>>& signatures_;
    std::map<std::string, Function> functions_; // by upper-case name

    // by upper-case name
    std::map<std::string, Variable> globals_;
    std::map<std::string, const CompiledRoutine*> routines_;
    const CompiledRoutine* current_ = nullptr;
    std::map<std::string, Variable> locals_; // of the current routine
    int loopDepth_ = 0;
};

} // namespace kestrova::script::internal
