/*
 * Checks the exact text of script errors. Each message starts with the 1-based line and column
 * where the problem was found. Compile errors come from building a ScriptModule or
 * ScriptExpression, while run-time errors come from call and keep the underlying exception nested.
 * The last test feeds inputs nested 100000 deep and expects an error message instead of a crash.
 */
#include "script_test_helpers.h"

using namespace kestrova::script;

namespace {

// Compiles the source as a module and returns the error text, or "no error" when it compiles.
std::string moduleError(const std::string& source)
{
    return errorText([&] { ScriptModule module(source); });
}

} // namespace

TEST(ScriptErrors, NameTheLineAndColumn)
{
    // EvalCase is reused here: expression holds module source and expected holds the full error
    // text. Columns count from 1, so a statement after two spaces of indent is at column 3.
    const EvalCase cases[] = {
        {"procedure A;\nbegin\n  x := Foo;\nend;", "Line 3, column 3: Undeclared identifier: 'x'"},
        {"procedure A;\nvar x: Integer;\nbegin\n  x := Foo;\nend;", "Line 4, column 8: Undeclared identifier: 'Foo'"},
        {"procedure A;\nvar s: string;\nbegin\n  s := 5;\nend;",
         "Line 4, column 8: Incompatible types: 'string' and 'Integer'"},
        {"procedure A;\nvar i: Integer;\nbegin\n  i := 1.5;\nend;",
         "Line 4, column 8: Incompatible types: 'Integer' and 'Double'"},
        {"procedure A;\nbegin\n  if 1 then Exit;\nend;", "Line 3, column 6: Type of expression must be BOOLEAN"},
        {"procedure A;\nbegin\n  Exit\n  Exit;\nend;", "Line 4, column 3: Missing operator or semicolon"},
        {"procedure A;\nbegin\nend", "Line 3, column 4: ';' expected but end of file found"},
        {"procedure A;\nbegin\n  Break;\nend;", "Line 3, column 3: BREAK or CONTINUE outside of loop"},
        {"procedure A; begin end;\nprocedure a; begin end;", "Line 2, column 1: Identifier redeclared: 'a'"},
        {"procedure A(x: Integer; X: string); begin end;", "Line 1, column 25: Identifier redeclared: 'X'"},
        {"procedure A;\nbegin\n  s := 'abc\nend;", "Line 3, column 8: Unterminated string"},
        {"procedure A; { never closed\nbegin end;",
         "Line 1, column 14: Unexpected end of file in comment started on line 1"},
        {"procedure A;\nbegin\n  ? \nend;", "Line 3, column 3: Illegal character in input file: '?' ($3F)"},
        {"procedure A;\nbegin\n  s := 'a'#256;\nend;", "Line 3, column 11: Invalid character code: #256"},
        {"procedure A;\nbegin\n  s := #$;\nend;", "Line 3, column 8: Invalid character code: #$"},
        {"procedure A;\nbegin\n  IntToStr(1, 2);\nend;", "Line 3, column 15: Too many actual parameters"},
        {"procedure A;\nbegin\n  Copy('a');\nend;", "Line 3, column 3: Not enough actual parameters"},
        {"procedure A;\nbegin\n  Delete('abc', 1, 1);\nend;", "Line 3, column 10: Variable required"},
        {"procedure A;\nvar i: Integer;\nbegin\n  Delete(i, 1, 1);\nend;",
         "Line 4, column 10: Types of actual and formal var parameters must be identical"},
        {"procedure A;\nbegin\n  1 + 2;\nend;", "Line 3, column 3: Statement expected but integer constant found"},
        {"procedure A;\nvar i: Integer;\nbegin\n  i;\nend;",
         "Line 4, column 3: Statement expected, but expression found"},
        {"procedure A;\nvar i: Integer;\nbegin\n  i := Delete;\nend;",
         "Line 4, column 8: Not enough actual parameters"},
        {"procedure P; begin end;\nprocedure A;\nvar i: Integer;\nbegin\n  i := P;\nend;",
         "Line 5, column 8: Expression expected, but the procedure call has no value"},
        {"procedure A;\nvar s: string;\nbegin\n  case s of 1: Exit; end;\nend;",
         "Line 4, column 13: Incompatible types: 'string' and 'Integer'"},
        {"procedure A;\nvar d: Double;\nbegin\n  case d of 1: Exit; end;\nend;",
         "Line 4, column 8: Ordinal type required"},
        {"procedure A;\nvar i, j: Integer;\nbegin\n  case i of j: Exit; end;\nend;",
         "Line 4, column 13: Constant expression expected"},
        {"procedure A;\nvar d: Double;\nbegin\n  for d := 1 to 2 do Exit;\nend;",
         "Line 4, column 3: For loop control variable must be an Integer: 'd'"},
        {"x", "Line 1, column 1: 'procedure', 'function' or 'var' expected but identifier 'x' found"},
        {"procedure A;\nbegin\n  True := False;\nend;", "Line 3, column 3: Left side cannot be assigned to"},
    };
    // Each source is compiled on its own, so one case's error cannot affect the next.
    for (const EvalCase& c : cases)
        EXPECT_EQ(moduleError(c.expression), c.expected) << c.expression;
}

TEST(ScriptErrors, RunTimeErrorsKeepTheOriginalErrorNested)
{
    ScriptModule module("function F(const s: string): Integer;\nbegin\n  Result := StrToInt(s) + 1;\nend;");
    Value argument("12");
    EXPECT_EQ(module.call("F", {&argument, 1}).asInteger(), 13);
    // The compiled module is reused; only the argument changes.
    argument = Value("1x");
    try {
        module.call("F", {&argument, 1});
        FAIL() << "no error";
    } catch (const EScriptError& error) {
        EXPECT_STREQ(error.what(), "Line 3, column 13: '1x' is not a valid integer value");
        // The position is also available as numbers, not only inside the message.
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.column(), 13);
        // The original conversion error is kept as the nested exception.
        EXPECT_THROW(std::rethrow_if_nested(error), kestrova::EConvertError);
    }
}

// Each input is 100000 levels deep, and building it must stop with a reported error instead of
// recursing until the stack runs out.
TEST(ScriptErrors, DeepNestingIsRefusedInsteadOfExhaustingTheStack)
{
    // Only the first 32 characters are compared. Column 201 is the 201st opening parenthesis,
    // where the refusal happens.
    const std::string deepParentheses = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_EQ(errorText([&] { ScriptExpression e(deepParentheses); }).substr(0, 32),
              "Line 1, column 201: Statements o");
    // Even without parentheses, 100000 additions in a row must be refused with "Expression too
    // complicated".
    std::string longSum = "1";
    for (int i = 0; i < 100000; ++i)
        longSum += "+1";
    EXPECT_NE(errorText([&] { ScriptExpression e(longSum); }).find("Expression too complicated"), std::string::npos);
    // The nesting is built from 100000 if statements, and module compilation must report "nested
    // too deeply".
    std::string nestedIfs = "procedure A; begin ";
    for (int i = 0; i < 100000; ++i)
        nestedIfs += "if True then ";
    nestedIfs += "Exit; end;";
    EXPECT_NE(moduleError(nestedIfs).find("nested too deeply"), std::string::npos);
}
