/*
 * Checks TraFunctionRegistry and how scripts call registered functions. The cases cover name
 * matching without regard to case, replacement on registering again, removal, toolbox listing, and
 * how a call fills parameter slots and copies var slots back. They also count the function
 * instances made and check how a bad signature or a wrong slot read is reported. The test classes
 * derive from typed bases, whose category shows in the registry entries. Namespace counters track
 * TAppendFunction instances, so a test resets instancesMade before it counts.
 */
#include "script_test_helpers.h"

using namespace kestrova;
using namespace kestrova::script;

namespace {

// Shared by both TAppendFunction instantiations; the constructor and destructor keep it equal to
// the instances not yet freed.
int instancesAlive = 0;
int instancesMade = 0;

// Counts instances; appends slot 1 to slot 0 (a var string) and returns the old length of slot 0.
template <bool PerCall> class TAppendFunction : public TraStringFunction {
public:
    TAppendFunction() { ++instancesAlive, ++instancesMade; }
    ~TAppendFunction() override { --instancesAlive; }
    std::string GetSignature() const override
    {
        return "function Append(var Text: string; const Tail: string): Integer;";
    }
    // PerCall decides whether the engine makes a new instance for every call or keeps one for each
    // call site.
    bool NewInstancePerCall() const override { return PerCall; }
    void ExecuteFunction(TraParamList&) override
    {
        std::string text, tail;
        GetParamValue(0, text);
        GetParamValue(1, tail);
        // Slot 0 is a var parameter, so writing it changes the caller's variable; slot 2 is the
        // result slot after the two parameters.
        SetParamValue(0, text + tail);
        SetParamValue(2, static_cast<std::int32_t>(text.size()));
    }
};

// The result slot is never set, so a call returns its starting value, the empty string; the class
// is also kept out of the toolbox.
class TNoValueFunction : public TraUtilityFunction {
public:
    std::string GetSignature() const override { return "function NoValue(const X: Integer): string;"; }
    bool ShowInCodeToolbox() const override { return false; }
    void ExecuteFunction(TraParamList&) override
    {
        std::int32_t x = 0;
        GetParamValue(0, x);
    }
};

class TBrokenFunction : public TraMathFunction {
public:
    // Without the colon before the result type, this signature fails to parse once a script refers
    // to Broken.
    std::string GetSignature() const override { return "function Broken(X: Integer) Integer;"; }
    void ExecuteFunction(TraParamList&) override {}
};

class TWrongReadFunction : public TraMathFunction {
public:
    // Reads the Integer slot 0 into a string, which the parameter list refuses with an error
    // naming the slot and the type it holds.
    std::string GetSignature() const override { return "function WrongRead(X: Integer): Double;"; }
    void ExecuteFunction(TraParamList&) override
    {
        std::string text;
        GetParamValue(0, text);
    }
};

// The 64-bit count of MinutesBetween keeps its low 32 bits in an Integer slot.
class TWideCountFunction : public TraDateTimeFunction {
public:
    std::string GetSignature() const override { return "function WideCount: Integer;"; }
    // 2^32 + 5 written to a 32-bit Integer slot keeps only its low 32 bits, 5.
    void ExecuteFunction(TraParamList&) override { SetParamValue(0, (std::int64_t{1} << 32) + 5); }
};

} // namespace

TEST(FunctionRegistry, RegisterReplacesAndMatchesWithoutRegardToCase)
{
    TraFunctionRegistry registry;
    registry.RegisterFunction("Append", TraFunctionClass::of<TAppendFunction<true>>());
    registry.RegisterFunction("NoValue", TraFunctionClass::of<TNoValueFunction>());
    EXPECT_EQ(registry.find("APPEND"), TraFunctionClass::of<TAppendFunction<true>>());
    // Lower-case "append" finds the existing entry and replaces its class, keeping the first
    // spelling and position.
    registry.RegisterFunction("append", TraFunctionClass::of<TAppendFunction<false>>());
    EXPECT_EQ(registry.find("Append"), TraFunctionClass::of<TAppendFunction<false>>());
    ASSERT_EQ(registry.entries().size(), 2u) << "replaced in place, not added";
    EXPECT_EQ(registry.entries()[0].name, "Append");
    // Each category comes from the base class: TraStringFunction gives String and
    // TraUtilityFunction gives Utility.
    EXPECT_EQ(registry.entries()[0].category, "String");
    EXPECT_EQ(registry.entries()[1].category, "Utility");
    // toolboxEntries leaves out functions whose ShowInCodeToolbox is false.
    EXPECT_EQ(registry.toolboxEntries().size(), 1u) << "NoValue is not listed";

    registry.UnRegisterFunction("NOVALUE");
    // Removing a name that was never registered raises no error.
    registry.UnRegisterFunction("NeverRegistered");
    EXPECT_FALSE(registry.find("NoValue"));
    EXPECT_EQ(registry.entries().size(), 1u);
}

TEST(FunctionRegistry, ACallFillsTheSlotsCopiesVarSlotsBackAndTakesTheResultSlot)
{
    TraFunctionRegistry registry;
    registry.RegisterFunction("Append", TraFunctionClass::of<TAppendFunction<true>>());
    registry.RegisterFunction("NoValue", TraFunctionClass::of<TNoValueFunction>());
    // The module's own IntToStr and Chr are used instead of the standard ones: IntToStr(2) gives
    // '#' + Chr(50), which is '#2'.
    ScriptModule module(R"(
        function F: string;
        var s: string; n: Integer;
        begin
          s := 'ab';
          n := Append(s, 'cd');
          Append(s, 'e');
          Result := s + IntToStr(n) + '[' + NoValue(1) + ']';
        end;
        function IntToStr(i: Integer): string; begin Result := '#' + Chr(48 + i); end;
        function Chr(i: Integer): string; begin if i = 50 then Result := '2' else Result := '?'; end;)",
                        {}, registry);
    instancesMade = 0;
    // s goes from ab to abcd to abcde; n is 2, the length before the first append; NoValue adds
    // nothing between the brackets.
    EXPECT_EQ(module.call("F").asString(), "abcde#2[]");
    // Only the two Append calls are counted, because NoValue is a different class.
    EXPECT_EQ(instancesMade, 2) << "one instance for each call";
    EXPECT_EQ(instancesAlive, 0) << "each freed after its call";
}

TEST(FunctionRegistry, AFunctionMayKeepOneInstancePerCallSite)
{
    TraFunctionRegistry registry;
    registry.RegisterFunction("Append", TraFunctionClass::of<TAppendFunction<false>>());
    instancesMade = 0;
    {
        // Five loop passes in each of two calls all go through one call site.
        ScriptModule module("procedure P; var s: string; i: Integer; begin for i := 1 to 5 do Append(s, 'x'); end;", {},
                            registry);
        module.call("P");
        module.call("P");
        EXPECT_EQ(instancesMade, 3) << "one to learn the signature, one asked its answers, one kept for the site";
        EXPECT_EQ(instancesAlive, 1);
    }
    // Destroying the module frees the instance kept for the site.
    EXPECT_EQ(instancesAlive, 0);
}

TEST(FunctionRegistry, SignatureAndSlotMistakesAreReported)
{
    TraFunctionRegistry registry;
    registry.RegisterFunction("Broken", TraFunctionClass::of<TBrokenFunction>());
    registry.RegisterFunction("WrongRead", TraFunctionClass::of<TWrongReadFunction>());
    registry.RegisterFunction("WideCount", TraFunctionClass::of<TWideCountFunction>());
    // The inner position, column 29, lies within the signature text, and it is wrapped in an outer
    // error at the call.
    EXPECT_EQ(errorText([&] { ScriptExpression e("Broken(1)", {}, registry); }),
              "Line 1, column 1: The registered function 'Broken' has an invalid signature: "
              "Line 1, column 29: ':' expected but identifier 'Integer' found");
    EXPECT_EQ(errorText([&] { ScriptExpression("WrongRead(1)", {}, registry).evaluate(); }),
              "Line 1, column 1: Parameter slot 0 holds a Integer, not a string");
    // Only the low 32 bits of the wide value reach the script.
    EXPECT_EQ(ScriptExpression("WideCount", {}, registry).evaluate().asInteger(), 5);
    EXPECT_EQ(errorText([&] { ScriptExpression e("Undefined(1)", {}, registry); }),
              "Line 1, column 1: Undeclared identifier: 'Undefined'");
}

TEST(FunctionRegistry, SignaturesParseIntoNameKindParametersAndResult)
{
    const Signature function =
        parseSignature("function GetQRCodeImage(const Data: string; var ppImage: TppImage): string;");
    EXPECT_EQ(function.name, "GetQRCodeImage");
    ASSERT_EQ(function.parameters.size(), 2u);
    EXPECT_EQ(function.parameters[0].type, ScriptType::string());
    EXPECT_FALSE(function.parameters[0].byReference);
    EXPECT_EQ(function.parameters[1].type, ScriptType::object("TppImage"));
    EXPECT_TRUE(function.parameters[1].byReference);
    EXPECT_EQ(function.result, ScriptType::string());

    // A and B share one type, spacing around ':' and ';' does not matter, and the lower-case
    // integer is read as Integer.
    const Signature procedure = parseSignature("procedure P(A, B: TDatetime; const C : integer;  var D:Double);");
    EXPECT_FALSE(procedure.isFunction());
    ASSERT_EQ(procedure.parameters.size(), 4u);
    EXPECT_EQ(procedure.parameters[1].name, "B");
    EXPECT_EQ(procedure.parameters[1].type, ScriptType::dateTime());
    EXPECT_EQ(procedure.parameters[2].type, ScriptType::integer());

    // A function's list has one slot per parameter plus one for the result: 2 + 1 = 3.
    const TraParamList functionSlots(function);
    EXPECT_EQ(functionSlots.Count(), 3);
    EXPECT_EQ(functionSlots.slot(2), Value(std::string())) << "a string result starts empty";
    EXPECT_EQ(TraParamList(procedure).Count(), 4) << "a procedure has no result slot";
    // Asking for a slot past the end throws std::out_of_range.
    EXPECT_THROW(functionSlots.slot(3), std::out_of_range);

    // Text after the signature and a missing final semicolon are both refused.
    EXPECT_THROW(parseSignature("function F: Integer; var x: Integer;"), EScriptError);
    EXPECT_THROW(parseSignature("function F: Integer"), EScriptError);
}
