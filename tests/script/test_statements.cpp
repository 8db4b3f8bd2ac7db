/*
 * Runs small script modules through the engine to check statements, case-insensitive names, var
 * and const parameters, recursion limits, the step limit, argument conversion and the string
 * length limit. Each test builds a ScriptModule from source text and calls one routine by name,
 * passing arguments as a span of Values. Failures are compared by their error text, which carries
 * the line and column of the statement that failed.
 */
#include "script_test_helpers.h"

using namespace kestrova::script;

namespace {

// Runs a parameterless function of the module and returns its value.
Value run(const std::string& source, const std::string& function = "F")
{
    ScriptModule module(source);
    return module.call(function);
}

} // namespace

TEST(ScriptStatements, LoopsAndBranches)
{
    const std::string source = R"(
        function F: string;
        var i, j: Integer; s: string;
        begin
          for i := 1 to 3 do s := s + IntToStr(i);          { 123 }
          for i := 3 downto 1 do s := s + IntToStr(i);      (* 321 *)
          for i := 2 to 1 do s := s + 'never';              // an empty range
          i := 0;
          while i < 3 do begin i := i + 1; if i = 2 then Continue; s := s + 'w'; end;
          repeat j := j + 1 until j >= 2;
          s := s + IntToStr(j);
          for i := 1 to 10 do begin if i > 2 then Break; s := s + 'b'; end;
          s := s + IntToStr(i);
          if s = '' then s := 'empty' else if Length(s) > 3 then s := s + '.';
          Result := s;
        end;)";
    // The expected text traces as follows: 123 and 321 from the counted loops, nothing from the
    // empty range, and ww from the while loop that skips i = 2. Then 2 comes from the repeat loop,
    // since j starts at 0, and bb then 3 because Break leaves i at 3. A final dot follows because
    // the length exceeds 3.
    EXPECT_EQ(run(source).asString(), "123321ww2bb3.");
}

TEST(ScriptStatements, IdentifiersAndReservedWordsIgnoreCase)
{
    EXPECT_EQ(
        run("FUNCTION f: INTEGER; VAR Counter: integer; BEGIN counter := 2; RESULT := COUNTER * 3; END;").asInteger(),
        6);
}

TEST(ScriptStatements, DateTimesAreDoublesWithImplicitConversions)
{
    // 45356 is 5 March 2024, so after the Integer, Double and TDateTime conversions only the added
    // half day remains.
    const std::string source = R"(
        function F: Double;
        var d: TDateTime; n: Double;
        begin
          d := 45356;             { Integer to TDateTime }
          d := d + 0.5;           { the sum is a Double, stored as a TDateTime }
          n := d;                 { and back }
          Result := n - EncodeDate(2024, 3, 5);
        end;)";
    EXPECT_EQ(run(source).asDouble(), 0.5);
}

TEST(ScriptStatements, CaseWithListsRangesAndElse)
{
    ScriptModule module(R"(
        function Kind(n: Integer): string;
        begin
          case n of
            1, 2: Result := 'small';
            3..9: Result := 'digit';
            -5..-1: begin Result := 'negative' end;
          else
            Result := 'other';
          end;
        end;
        function Word(const s: string): Integer;
        begin
          case s of 'a': Result := 1; 'b'..'d': Result := 2; end;
        end;)");
    // Each value hits a different kind of label: a list, a range, a negative range with a begin
    // block, and else for 10.
    const std::pair<int, std::string> kinds[] = {
        {1, "small"}, {2, "small"}, {5, "digit"}, {-3, "negative"}, {10, "other"}};
    for (const auto& [n, kind] : kinds) {
        Value argument(std::int32_t{n});
        EXPECT_EQ(module.call("Kind", {&argument, 1}).asString(), kind) << n;
    }
    // 'e' matches no label and Word has no else, so Result keeps its starting value 0.
    const std::pair<std::string, int> words[] = {{"a", 1}, {"c", 2}, {"e", 0}};
    for (const auto& [word, n] : words) {
        Value argument(word);
        EXPECT_EQ(module.call("Word", {&argument, 1}).asInteger(), n) << word;
    }
}

TEST(ScriptStatements, RoutinesWithConstAndVarParametersAndExit)
{
    ScriptModule module(R"(
        var Calls: Integer;
        procedure Swap(var a: string; var b: string);
        var t: string;
        begin t := a; a := b; b := t; end;
        function Twice(const x: Integer): Integer;
        begin
          Calls := Calls + 1;
          Twice := x * 2;               // the function's name stands for its result
          if x > 100 then Exit;
          Result := Result + 1;
        end;
        function F: string;
        var a, b: string;
        begin
          a := 'left'; b := 'right';
          Swap(a, b);
          Result := a + b + IntToStr(Twice(5)) + IntToStr(Twice(200)) + IntToStr(Calls) + IntToStr(Later);
        end;
        function Later: Integer; begin Result := 7; end;)");
    // Twice(5) sets 10 through the function's name and then adds 1, giving 11; Twice(200) exits
    // before the addition, giving 400. Calls reads 2 after the first call of F and 4 after the
    // second. Later is callable although it is declared after F.
    EXPECT_EQ(module.call("F").asString(), "rightleft11400"
                                           "2"
                                           "7");
    EXPECT_EQ(module.call("F").asString(), "rightleft11400"
                                           "4"
                                           "7")
        << "globals keep their values between calls";

    // Values passed to var parameters come back changed in the caller's array, and findRoutine
    // ignores the case of the name.
    Value arguments[] = {Value("x"), Value("y")};
    module.call("Swap", arguments);
    EXPECT_EQ(arguments[0].asString(), "y") << "the engine gets var parameters back";
    EXPECT_EQ(arguments[1].asString(), "x");
    EXPECT_NE(module.findRoutine("swap"), nullptr);
    EXPECT_EQ(module.findRoutine("Nothing"), nullptr);
}

TEST(ScriptStatements, RecursionWorksAndEndlessRecursionIsAnError)
{
    const std::string source = R"(
        function Fact(n: Integer): Integer;
        begin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); end;
        function Endless(n: Integer): Integer;
        begin Result := Endless(n + 1); end;)";
    ScriptModule module(source);
    Value five(std::int32_t{5});
    EXPECT_EQ(module.call("Fact", {&five, 1}).asInteger(), 120);
    EXPECT_EQ(errorText([&] {
                  module.call("Endless", {&five, 1});
              }),
              "Line 5, column 25: Stack overflow: calls nested deeper than 256");
}

TEST(ScriptStatements, RecursionThroughDeeplyNestedStatementsStopsBeforeTheStackRunsOut)
{
    // Each level of Deep wraps its recursive call in 190 nested if statements; the run must still
    // end in a script Stack overflow error and not exhaust the process stack.
    std::string source = "function Deep(n: Integer): Integer; begin ";
    for (int i = 0; i < 190; ++i)
        source += "if n >= 0 then ";
    source += "Result := Deep(n + 1) + 1; end;";
    ScriptModule module(source);
    Value zero(std::int32_t{0});
    EXPECT_NE(errorText([&] { module.call("Deep", {&zero, 1}); }).find("Stack overflow"), std::string::npos);
}

TEST(ScriptStatements, TheStepLimitStopsAnEndlessLoop)
{
    ScriptModule module("procedure Spin;\nbegin\n  while True do ;\nend;\n"
                        "procedure Spin2;\nbegin\n  repeat until False;\nend;\n"
                        "function Count: Integer;\nbegin\n  while Result < 1000 do Result := Result + 1;\nend;");
    EXPECT_EQ(errorText([&] { module.call("Spin"); }),
              "Line 3, column 3: The script was stopped after 10000000 steps; does it loop endlessly?");
    // The default limit of 10000000 steps stops Spin. After the limit drops to 500, Spin2 stops,
    // and so does Count, since raising Result to 1000 takes more than 500 steps; 5000 is enough
    // for it.
    module.setStepLimit(500);
    EXPECT_EQ(errorText([&] { module.call("Spin2"); }),
              "Line 7, column 3: The script was stopped after 500 steps; does it loop endlessly?");
    EXPECT_NE(errorText([&] { module.call("Count"); }), "no error");
    module.setStepLimit(5000);
    EXPECT_EQ(module.call("Count").asInteger(), 1000) << "each call starts counting afresh";
    EXPECT_EQ(module.call("Count").asInteger(), 1000);
}

TEST(ScriptStatements, TheEngineConvertsArgumentsToTheParameterTypes)
{
    ScriptModule module("function Half(x: Double): Double; begin Result := x / 2; end;");
    Value three(std::int32_t{3});
    EXPECT_EQ(module.call("Half", {&three, 1}).asDouble(), 1.5);
    EXPECT_EQ(errorText([&] { module.call("Half"); }), "Line 1, column 1: Not enough actual parameters");
    EXPECT_EQ(errorText([&] { module.call("Whole"); }), "Line 1, column 1: Undeclared identifier: 'Whole'");
}

TEST(ScriptStatements, AStringGrowsInPlaceUpToItsLimit)
{
    ScriptModule module("var Text: String;\n"
                        "function Build(const Count: Integer): Integer;\nvar i: Integer; s: String;\nbegin\n"
                        "  s := '';\n  for i := 1 to Count do s := s + 'x';\n  Result := Length(s);\nend;\n"
                        "function Twice: String;\nbegin\n  Text := 'ab';\n  Text := Text + Text;\n"
                        "  Text := Text + UpperCase(Text);\n  Result := Text;\nend;\n"
                        "procedure Grow;\nvar s: String;\nbegin\n  s := 'x';\n  while True do s := s + s;\nend;\n"
                        "procedure GrowApart;\nvar s, t: String;\nbegin\n  s := 'x';\n"
                        "  while True do begin t := s + s; s := t; end;\nend;");
    // Build must manage 200000 single-character appends. Grow and GrowApart double a string until
    // it passes 16777216 characters; the limit must be reported both for s := s + s and for t := s
    // + s.
    Value count(std::int32_t{200000});
    EXPECT_EQ(module.call("Build", {&count, 1}).asInteger(), 200000);
    EXPECT_EQ(module.call("Twice").asString(), "ababABAB") << "the right side is read before the string grows";
    EXPECT_EQ(errorText([&] { module.call("Grow"); }),
              "Line 20, column 17: String too long: a script string holds at most 16777216 characters");
    EXPECT_EQ(errorText([&] { module.call("GrowApart"); }),
              "Line 26, column 30: String too long: a script string holds at most 16777216 characters");
}
