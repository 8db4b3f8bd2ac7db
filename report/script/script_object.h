#pragma once

// How the report engine shows its elements and data pipelines to layout scripts.
//
// An element implements ScriptObject; its properties are found by name once, when a script is bound, and
// read or written by id on every run. A pipeline implements ScriptPipeline; `Data['ID']` in a script reads
// the field of the current record through it. Both are handed to a module by the names scripts use:
//
//     class LabelElement : public script::ScriptObject {
//     public:
//         std::string_view className() const override { return "TppLabel"; }
//         std::optional<ScriptProperty> findProperty(std::string_view name) const override
//         {
//             if (sameTextIgnoringCase(name, "Caption"))
//                 return ScriptProperty{0, ScriptType::string()};
//             if (sameTextIgnoringCase(name, "Visible"))
//                 return ScriptProperty{1, ScriptType::boolean()};
//             return std::nullopt;
//         }
//         Value getProperty(int id) const override { return id == 0 ? Value(caption) : Value(visible); }
//         void setProperty(int id, const Value& value) override
//         {
//             if (id == 0)
//                 caption = value.asString(); // already converted to the property's type
//             else
//                 visible = value.asBoolean();
//         }
//         std::string caption;
//         bool visible = true;
//     };
//
//     LabelElement label;
//     script::ScriptBindings bindings;
//     bindings.addObject("Label1", label);
//     bindings.addPipeline("Data", pipeline); // the pipeline's user name
//     script::ScriptModule module("procedure Label1OnPrint; begin Label1.Caption := Data['ID']; end;", bindings);
//     module.call("Label1OnPrint"); // once per record; nothing is parsed or looked up by name here
//
// A script may also pass an element to a `var` parameter of its class, as in `GetQRCodeImage(Data['ID'],
// Image1)`; the function then receives the ScriptObject and casts it to the engine's class (TppImage).

#include "value.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::script {

struct ScriptProperty {
    int id = 0;      // handed back to getProperty / setProperty; the same for every object of one class
    ScriptType type; // values written are converted to it first; Variant takes any value
    bool readOnly = false;
};

class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    // The class name scripts see ("TppLabel", "TppImage", "TppReport").
    virtual std::string_view className() const = 0;
    // Whether the object may be passed where the class is declared; an engine with a class hierarchy
    // answers for its base classes too. By default its own class name and "TObject", ignoring case.
    virtual bool inheritsFrom(std::string_view className) const;

    // The property of that name (matched without regard to case), or nothing.
    virtual std::optional<ScriptProperty> findProperty(std::string_view name) const = 0;
    virtual Value getProperty(int id) const = 0;
    virtual void setProperty(int id, const Value& value) = 0;
};

// A data pipeline as scripts see it: the fields of its current record.
class ScriptPipeline {
public:
    virtual ~ScriptPipeline() = default;

    // The index of the field (matched without regard to case), or nothing.
    virtual std::optional<int> findField(std::string_view fieldName) const = 0;
    // The field's value in the current record: a string for text fields, a number, a Boolean, ...
    virtual Value fieldValue(int index) const = 0;
};

} // namespace kestrova::script
