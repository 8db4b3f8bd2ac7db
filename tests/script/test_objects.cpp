/*
 * Checks how scripts reach layout elements and data fields through ScriptBindings. A fake element
 * resolves three property names to numeric ids, and a fake pipeline resolves field names to
 * indexes in one record. Names are resolved when the module compiles, and later calls use only the
 * ids and indexes, which FakeElement's lookup counter confirms. Other tests cover passing elements
 * to var parameters and object variables, and the errors reported at compile time and at run time.
 */
#include "script_test_helpers.h"

#include "common/text.h"

#include <map>

using namespace kestrova;
using namespace kestrova::script;

namespace {

// An element with a caption, a visibility and a picture name; counts its property traffic.
class FakeElement : public ScriptObject {
public:
    explicit FakeElement(std::string className) : className_(std::move(className)) {}

    std::string_view className() const override { return className_; }
    // Names match without regard to case: Caption is id 0 (string), Visible id 1 (Boolean), and
    // Width id 2 (floating) with the third field set, which makes assigning to it a compile error.
    std::optional<ScriptProperty> findProperty(std::string_view name) const override
    {
        // Every lookup is counted, even through this const method, so a test can see whether names
        // are resolved again on each call.
        ++lookups;
        if (sameTextIgnoringCase(name, "Caption"))
            return ScriptProperty{0, ScriptType::string()};
        if (sameTextIgnoringCase(name, "Visible"))
            return ScriptProperty{1, ScriptType::boolean()};
        if (sameTextIgnoringCase(name, "Width"))
            return ScriptProperty{2, ScriptType::floating(), true};
        return std::nullopt;
    }
    Value getProperty(int id) const override
    {
        switch (id) {
        case 0: return Value(caption);
        case 1: return Value(visible);
        // Any id other than 0 and 1, which here means Width, reads as 25.4.
        default: return Value(25.4);
        }
    }
    // Any id other than 0 is written to visible.
    void setProperty(int id, const Value& value) override
    {
        if (id == 0)
            caption = value.asString();
        else
            visible = value.asBoolean();
    }

    std::string caption;
    bool visible = true;
    mutable int lookups = 0;

private:
    std::string className_;
};

class FakePipeline : public ScriptPipeline {
public:
    // Field names match without regard to case, so data['crc'] finds CRC at index 2.
    std::optional<int> findField(std::string_view name) const override
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (sameTextIgnoringCase(names[i], name))
                return static_cast<int>(i);
        return std::nullopt;
    }
    // Every field value is a string, and scripts see it as a variant.
    Value fieldValue(int index) const override { return Value(record[static_cast<std::size_t>(index)]); }

    // The two vectors run in parallel, so index i names record[i]; tests change record entries
    // between calls.
    std::vector<std::string> names{"ID", "NAME1", "CRC"};
    std::vector<std::string> record{"00000000001", "Somchai", "082"};
};

struct Layout {
    FakeElement label{"TppLabel"};
    FakeElement image{"TppImage"};
    FakePipeline data;
    ScriptBindings bindings;

    // Registers both elements and the pipeline under the names the scripts use.
    Layout()
    {
        bindings.addObject("Label1", label);
        bindings.addObject("Image1", image);
        bindings.addPipeline("Data", data);
    }
};

} // namespace

TEST(ScriptObjects, PropertiesAndFieldsAreResolvedOnceAndUsedPerRecord)
{
    Layout layout;
    ScriptModule module(R"(
        procedure Label1OnPrint;
        begin
          Label1.Caption := Data['ID'] + '-' + data['crc'];
          Label1.Visible := Data['NAME1'] <> '';
          if not Label1.Visible then Label1.Caption := 'hidden';
        end;)",
                        layout.bindings);
    // The count is taken after compilation, so only lookups made during calls could raise it.
    const int lookupsAfterBinding = layout.label.lookups;
    for (const auto& [name, caption, visible] :
         {std::tuple{"Somchai", "00000000001-082", true}, std::tuple{"", "hidden", false}}) {
        // An empty NAME1 makes Visible false, so the caption becomes 'hidden'.
        layout.data.record[1] = name;
        module.call("Label1OnPrint");
        EXPECT_EQ(layout.label.caption, caption);
        EXPECT_EQ(layout.label.visible, visible);
    }
    EXPECT_EQ(layout.label.lookups, lookupsAfterBinding) << "no property is looked up by name per record";
}

TEST(ScriptObjects, ElementsPassToVarParametersOfTheirClassAndToObjectVariables)
{
    Layout layout;
    // Image1 matches the var TppImage parameter exactly, and any element can be stored in a
    // TObject variable and compared with it.
    ScriptModule module(R"(
        procedure Mark(var Image: TppImage; const Text: string);
        begin Image.Caption := Text; end;
        procedure Run;
        var Element: TObject;
        begin
          Mark(Image1, 'qr');
          Element := Label1;
          Element.Caption := 'via variable';
          if Element = Label1 then Element.Visible := False;
        end;)",
                        layout.bindings);
    module.call("Run");
    EXPECT_EQ(layout.image.caption, "qr");
    EXPECT_EQ(layout.label.caption, "via variable");
    EXPECT_FALSE(layout.label.visible);

    // A TppLabel passed to a var TppImage parameter is refused, because the types of var
    // parameters must be identical.
    EXPECT_EQ(errorText([&] {
                  ScriptModule m("procedure M(var I: TppImage); begin end;\n"
                                 "procedure R; begin M(Label1); end;",
                                 layout.bindings);
              }),
              "Line 2, column 22: Types of actual and formal var parameters must be identical");
}

TEST(ScriptObjects, BindingErrorsNameTheElementPropertyOrField)
{
    Layout layout;
    // Each error names the misspelt property, the read-only property, the missing field or the
    // wrong type, at the column where it appears.
    const EvalCase cases[] = {
        {"procedure R; begin Label1.Captoin := 'x'; end;", "Line 1, column 27: Undeclared identifier: 'Captoin'"},
        {"procedure R; begin Label1.Width := 3; end;",
         "Line 1, column 27: Cannot assign to a read-only property: 'Width'"},
        {"procedure R; begin Label1.Caption := Data['NOPE']; end;", "Line 1, column 43: Field not found: 'NOPE'"},
        {"procedure R; begin Label1.Visible := 'yes'; end;",
         "Line 1, column 38: Incompatible types: 'Boolean' and 'string'"},
        {"procedure R; begin Label1 := nil; end;", "Line 1, column 20: Left side cannot be assigned to"},
        {"procedure R; var s: string; begin s := Data; end;",
         "Line 1, column 40: A field name is needed: Data['FIELD']"},
    };
    for (const EvalCase& c : cases)
        EXPECT_EQ(errorText([&] { ScriptModule m(c.expression, layout.bindings); }), c.expected) << c.expression;
}

TEST(ScriptObjects, RunTimeObjectErrorsNameThePosition)
{
    Layout layout;
    // These errors show only at run time, because the field name or the object comes from values
    // computed or left unset during the call.
    ScriptModule module(R"(procedure R;
        var E: TObject; n: string;
        begin
          n := 'Na' + 'me1';
          Label1.Caption := Data[n];
          E.Caption := 'x';
        end;
        procedure Bad; begin Label1.Caption := Data['I' + 'D2']; end;
        procedure Missing; var E: TObject; begin E := Label1; E.Nothing := 1; end;
        procedure Convert; begin Label1.Visible := Data['ID']; end;)",
                        layout.bindings);
    EXPECT_EQ(errorText([&] { module.call("R"); }),
              "Line 6, column 13: Object reference is nil: cannot use '.Caption'");
    EXPECT_EQ(layout.label.caption, "Somchai");
    EXPECT_EQ(errorText([&] { module.call("Bad"); }), "Line 8, column 48: Field not found: 'ID2'");
    // E's object is only known when the call runs, so Nothing is found to be undeclared at run
    // time.
    EXPECT_EQ(errorText([&] { module.call("Missing"); }), "Line 9, column 65: Undeclared identifier: 'Nothing'");
    // The field text '00000000001' cannot become a Boolean.
    EXPECT_EQ(errorText([&] { module.call("Convert"); }),
              "Line 10, column 52: Could not convert variant of type (String) into type (Boolean)");
}

TEST(ScriptObjects, FieldValuesAreVariants)
{
    Layout layout;
    layout.data.record[0] = "41";
    // A field read has the variant type: '41' + 1 gives the number 42, '41' + 'x' gives text, and
    // StrToInt makes an Integer, so 41 div 2 is 20.
    ScriptExpression sum("Data['ID'] + 1", layout.bindings);
    EXPECT_EQ(sum.type(), ScriptType::variant());
    EXPECT_EQ(sum.evaluate().asDouble(), 42);
    ScriptExpression text("Data['ID'] + 'x'", layout.bindings);
    EXPECT_EQ(text.evaluate().asString(), "41x");
    ScriptExpression number("StrToInt(Data['ID']) div 2", layout.bindings);
    EXPECT_EQ(number.evaluate().asInteger(), 20);
}
