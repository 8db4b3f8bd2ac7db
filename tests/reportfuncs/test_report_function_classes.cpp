/*
 * Checks the eight report functions in two ways: their registration, and what they do when they
 * run. A ReportFunctionRegistration must add the eight functions to a registry in a fixed order,
 * each with its category and exact signature text, and must remove them when it ends. Each
 * function is then run either directly on a parameter list built from its parsed signature, or
 * from a script bound to a layout holding one image. QR pictures are compared with
 * TQRCode::MakeBitmap given an explicit margin, pixel size and level, and one picture is decoded
 * with zbar. Errors must reach the caller as script errors that keep the original exception
 * nested.
 */
#include "reportfuncs/qr_code.h"
#include "reportfuncs/registration.h"
#include "reportfuncs/report_functions.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "report/model/image_elements.h"
#include "report/script/script.h"
#include "tests/barcode/decoders.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <cfenv>

using namespace kestrova;
using namespace kestrova::script;

namespace {

// One row of the registration table: the name a script uses, the class expected under it, the
// toolbox category, and the signature text, which must match character for character, including
// the uneven spacing in GetQRCodeImageEx.
struct Expected {
    std::string_view name;
    TraFunctionClass functionClass;
    std::string_view category;
    std::string_view signature;
};

// Order matters: the registration test compares registry entries with this array by index, and
// later tests take signatures by index, 0 for GetNumText and 7 for GetQRCodeImageEx.
const Expected expected[] = {
    {"GetNumText", TraFunctionClass::of<TGetNumTextFunction>(), "String",
     "function GetNumText(const Lang: string; const number: double): string;"},
    {"FormatDateEx", TraFunctionClass::of<TFormatDateExFunction>(), "String",
     "function FormatDateEx(const Lang: string; const Date1: TDatetime): string;"},
    {"FRound", TraFunctionClass::of<TFRoundFunction>(), "Math",
     "function FRound(const number: double; const precision: integer): double;"},
    {"MinutesBetween", TraFunctionClass::of<TMinutesBetweenFunction>(), "DateTime",
     "function MinutesBetween(const ANow: TDatetime; const AThen: TDatetime): Integer;"},
    {"FormatTaxBranch", TraFunctionClass::of<TFormatTaxBranchFunction>(), "Utility",
     "function FormatTaxBranch(const custype: string; const Tax_Branchno: integer): string;"},
    {"WrapText", TraFunctionClass::of<TWrapTextFunction>(), "String",
     "function WrapText(const Line: string; const MaxCol: integer): string;"},
    {"GetQRCodeImage", TraFunctionClass::of<TGetQRCodeImageFunction>(), "Utility",
     "function GetQRCodeImage(const Data: string; var ppImage: TppImage): string;"},
    {"GetQRCodeImageEx", TraFunctionClass::of<TGetQRCodeImageExFunction>(), "Utility",
     "procedure GetQRCodeImageEx(const Data: string; var ppImage: TppImage; const Margin:integer;  "
     "const PixelSize:integer; const Level : integer);"},
};

// A layout with one image, scripts run against it with the eight functions registered.
struct ImageLayout {
    // The single element that scripts see as Image1; the QR tests read its picture back after each
    // call.
    report::TppImage image;
    ScriptBindings bindings;
    // Declared last, so it is built after the image and bindings and destroyed before them; the
    // default-constructed registration puts the eight names into the process-wide registry for as
    // long as the layout lives.
    ReportFunctionRegistration registration;

    // Bound under the name Image1, the element can be passed as the var TppImage parameter of the
    // QR functions.
    ImageLayout() { bindings.addObject("Image1", image); }

    // Each call compiles the expression again against the bindings and evaluates it once.
    Value evaluate(const std::string& expression) { return ScriptExpression(expression, bindings).evaluate(); }
};

// Runs one function's execute operation on a parameter list filled with the given arguments.
TraParamList execute(TraSystemFunction& function, const Signature& signature, std::initializer_list<Value> arguments)
{
    // The list is sized from the signature, with one slot per parameter and, for a function, one
    // more for the result; two-parameter GetNumText therefore puts its result in slot 2.
    TraParamList params(signature);
    int i = 0;
    for (const Value& argument : arguments)
        params.setSlot(i++, argument);
    // Execute is called directly, without the script engine, so whatever it throws arrives
    // unwrapped.
    function.Execute(params);
    // Returned by value so a caller can inspect the argument slots and the result slot after the
    // call.
    return params;
}

} // namespace

// The registry starts with GETNUMTEXT mapped to another class; the registration must overwrite
// that entry rather than add a ninth, and the size check below would catch a ninth.
TEST(ReportFunctionRegistration, EachNameResolvesToItsClassWithCategoryAndVerbatimSignature)
{
    TraFunctionRegistry registry;
    registry.RegisterFunction("GETNUMTEXT", TraFunctionClass::of<TWrapTextFunction>()); // replaced, not doubled
    {
        // Given a registry, the registration adds its entries there and takes them out in its
        // destructor at the end of this block.
        const ReportFunctionRegistration registration(registry);
        const std::vector<FunctionEntry> entries = registry.entries();
        ASSERT_EQ(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Expected& e = expected[i];
            // find looks up by name while entries() is compared by position, so both the lookup
            // and the order are checked.
            EXPECT_EQ(registry.find(e.name), e.functionClass) << e.name;
            EXPECT_EQ(entries[i].functionClass, e.functionClass) << "registered in the listed order: " << e.name;
            EXPECT_EQ(entries[i].category, e.category) << e.name;
            EXPECT_EQ(entries[i].signature, e.signature) << e.name;
            // A fresh instance is made from the class only to ask about toolbox visibility and
            // instancing per call.
            const std::unique_ptr<TraSystemFunction> function = e.functionClass.create();
            EXPECT_TRUE(function->ShowInCodeToolbox()) << e.name;
            EXPECT_TRUE(function->NewInstancePerCall()) << e.name;
            // The name written inside the signature text must agree with the registered name.
            EXPECT_EQ(parseSignature(e.signature).name, e.name);
        }
    }
    // Even GETNUMTEXT, which was present before the registration, is gone afterwards.
    EXPECT_TRUE(registry.entries().empty()) << "the registration's end removes the eight names";
}

// Without a registry argument, the registration works on TraFunctionRegistry::instance(), which
// also holds standard functions such as Copy.
TEST(ReportFunctionRegistration, TheProcessWideRegistryHasTheNamesOnlyWhileTheRegistrationLives)
{
    {
        const ReportFunctionRegistration registration;
        for (const Expected& e : expected)
            EXPECT_EQ(TraFunctionRegistry::instance().find(e.name), e.functionClass) << e.name;
        EXPECT_TRUE(TraFunctionRegistry::instance().find("Copy")) << "beside the standard library";
    }
    // Once the block ends, none of the eight names resolves.
    for (const Expected& e : expected)
        EXPECT_FALSE(TraFunctionRegistry::instance().find(e.name)) << e.name;
}

TEST(ReportFunctionClasses, GetQRCodeImageExIsAProcedureThatWritesNoSlot)
{
    report::TppImage image;
    // Index 7 is GetQRCodeImageEx; its signature starts with procedure, so the list has five slots
    // and no result slot.
    const Signature signature = parseSignature(expected[7].signature);
    EXPECT_FALSE(signature.isFunction());
    TGetQRCodeImageExFunction function;
    // The image goes in as a plain script object pointer, which is how a var TppImage argument
    // reaches the function.
    const std::initializer_list<Value> arguments = {Value("slide"), Value(static_cast<ScriptObject*>(&image)),
                                                    Value(std::int32_t{2}), Value(std::int32_t{1}),
                                                    Value(std::int32_t{0})};
    const TraParamList params = execute(function, signature, arguments);
    ASSERT_EQ(params.Count(), 5);
    // Every slot still equals its argument, because the function changes the image through the
    // pointer, not through the slot.
    EXPECT_TRUE(std::equal(params.slotValues().begin(), params.slotValues().end(), arguments.begin()));
    // The last three arguments, margin 2, pixel size 1 and level 0, go to MakeBitmap in the same
    // order.
    EXPECT_EQ(image.picture(), TQRCode::MakeBitmap("slide", 2, 1, 0));
}

TEST(ReportFunctionClasses, GetQRCodeImageWritesNoResultAndUsesMargin4Size3LevelH)
{
    ImageLayout layout;
    // GetQRCodeImage returns an empty string, so appending '|' yields only '|'.
    EXPECT_EQ(layout.evaluate("GetQRCodeImage('00000000001082', Image1) + '|'").asString(), "|");
    const QImage picture = layout.image.picture();
    // The fixed settings of GetQRCodeImage are margin 4, pixel size 3 and level 3.
    EXPECT_EQ(picture, TQRCode::MakeBitmap("00000000001082", 4, 3, 3));
    EXPECT_EQ(picture.depth(), 32);

    const TempDir dir;
    ASSERT_TRUE(picture.save(QString::fromStdString(dir.file("qr.png"))));
    // Saving as PNG and decoding with zbar shows that the bitmap is a readable code carrying the
    // input text.
    EXPECT_EQ(zbarDecode(dir.file("qr.png")), "00000000001082");

    ScriptModule module("procedure Run; begin GetQRCodeImageEx('00000000001082', Image1, 4, 3, 3); end;",
                        layout.bindings);
    // Clearing the picture first makes sure the comparison below sees what the Ex call drew, not
    // the earlier picture.
    layout.image.setPicture({});
    module.call("Run");
    EXPECT_EQ(layout.image.picture(), picture) << "Ex with 4, 3, 3 gives the same picture";
}

TEST(ReportFunctionClasses, GetQRCodeImageExKeepsTheLow8BitsOfTheLevel)
{
    ImageLayout layout;
    // Each pair is a level and the byte it must reduce to: 259 is 256 + 3, giving 3; -1 in two's
    // complement has 255 in its low byte; 256 gives 0.
    const std::pair<int, std::uint8_t> levels[] = {{259, 3}, {-1, 255}, {256, 0}, {1, 1}};
    for (const auto& [level, low8] : levels) {
        ScriptModule module("procedure Run(L: Integer); begin GetQRCodeImageEx('abc', Image1, 1, 2, L); end;",
                            layout.bindings);
        Value argument(std::int32_t{level});
        // The level reaches the function as Run's Integer argument L, passed as a span of one
        // Value.
        module.call("Run", {&argument, 1});
        EXPECT_EQ(layout.image.picture(), TQRCode::MakeBitmap("abc", 1, 2, low8)) << "level " << level;
    }
}

TEST(ReportFunctionClasses, RepeatedCallsReplaceThePictureAndNilIsRefused)
{
    ImageLayout layout;
    ScriptModule module(R"(
        procedure Twice;
        begin
          GetQRCodeImage('first', Image1);
          GetQRCodeImage('second', Image1);
        end;
        procedure NilImage;
        var Img: TppImage;
        begin
          GetQRCodeImage('x', Img);
        end;)",
                        layout.bindings);
    module.call("Twice");
    // Only the second call's picture remains, so each call replaces the earlier one.
    EXPECT_EQ(layout.image.picture(), TQRCode::MakeBitmap("second", 4, 3, 3));
    try {
        module.call("NilImage");
        FAIL() << "no error for a nil image";
    } catch (const EScriptError& error) {
        EXPECT_STREQ(error.what(), "Line 10, column 11: Object reference is nil: no image to put the QR code into");
    }
}

// The script uses all eight functions, and its joined result is converted from code page 874 to
// UTF-8 before the comparison. Data is declared after Run yet called inside it.
TEST(ReportFunctionClasses, AScriptCallsEveryFunction)
{
    ImageLayout layout;
    ScriptModule module(R"(
        function Run: string;
        var Text, Lines: string; N: double; Minutes: Integer; Img: TppImage;
        begin
          Text := GetNumText('th', 1234.5) + '|' + GetNumText('THAI', -1234.5);
          Text := Text + '|' + FormatDateEx('Th', EncodeDate(2024, 3, 5)) + '|' + FormatDateEx('', 36525);
          N := FRound(2.345, 2) + FRound(1234.5, -2);
          Minutes := MinutesBetween(45292.42013888889, 45292.416666666664);
          Lines := WrapText('12/3 Moo 4, Bang Rak, Bangkok 10500', 15);
          Img := Image1;
          GetQRCodeImageEx(Data, Img, 0, 1, 0);
          Result := Text + '|' + FloatToStr(N) + '|' + IntToStr(Minutes) + '|' + Lines + '|' +
                    FormatTaxBranch('company', 1) + '|' + GetQRCodeImage(Data, Image1);
        end;
        function Data: string; begin Result := 'DATA'; end;)",
                        layout.bindings);
    // Traced numbers: the year 2567 is 2024 + 543. Day 36525 counted from 1899-12-30 is 31
    // December 1999. FRound gives 2.35 + 1200 = 1202.35. The two date values differ by about
    // 0.003472 days, which is 5 minutes. FormatTaxBranch('company', 1) and GetQRCodeImage both add
    // empty text, hence the two bars at the end.
    EXPECT_EQ(cp874ToUtf8(module.call("Run").asString()),
              "หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์|ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE"
              "|05 มีนาคม 2567|31 December 1999|1202.35|5|12/3 Moo 4,\r\n Bang Rak,\r\n Bangkok 10500||");
    // The GetQRCodeImage call in the result expression runs after the Ex call and overwrites its
    // picture with the margin 4, size 3, level 3 version.
    EXPECT_EQ(layout.image.picture(), TQRCode::MakeBitmap("DATA", 4, 3, 3));
}

TEST(ReportFunctionClasses, ErrorsPassUnchangedInsideTheScriptError)
{
    ImageLayout layout;
    try {
        // 1E15 is refused as an integer; the script error adds the position and keeps
        // EConvertError nested inside it.
        layout.evaluate("GetNumText('th', 1E15)");
        FAIL() << "no error";
    } catch (const EScriptError& error) {
        EXPECT_STREQ(error.what(), "Line 1, column 1: '1E15' is not a valid integer value");
        EXPECT_THROW(std::rethrow_if_nested(error), EConvertError);
    }
    try {
        layout.evaluate("FRound(1E300, 2)");
        FAIL() << "no error";
    } catch (const EScriptError& error) {
        EXPECT_STREQ(error.what(), "Line 1, column 1: Invalid floating point operation");
        EXPECT_THROW(std::rethrow_if_nested(error), EInvalidOp);
    }
    // After FRound has raised, the floating point rounding mode must again be round-to-nearest.
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(ReportFunctionClasses, GetNumTextMakesAndFreesOneComponentPerCallAlsoOnErrors)
{
    // The component lives in the function object only while the call runs; the sanitizer build checks that
    // nothing of it is left behind on either path.
    TGetNumTextFunction function;
    const Signature signature = parseSignature(expected[0].signature);
    // Slot 2 is the result slot, after Lang and number.
    EXPECT_EQ(execute(function, signature, {Value("en"), Value(2.0)}).slot(2), Value("TWO"));
    EXPECT_THROW(execute(function, signature, {Value("en"), Value(1e15)}), EConvertError);
    // The same function object still works after a call that threw.
    EXPECT_EQ(execute(function, signature, {Value("en"), Value(3.0)}).slot(2), Value("THREE"));
}
