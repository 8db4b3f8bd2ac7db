#pragma once

#include "script_object.h"
#include "signature.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::script {

// The parameter list of one call of a registered function: one slot per declared parameter in the order of
// the signature, then the result slot of a function (a procedure has none). Each slot starts with its
// type's initial value, so a string result never written is the empty text.
class TraParamList {
public:
    // The signature must outlive the list.
    explicit TraParamList(const Signature& signature);

    int Count() const { return static_cast<int>(slots_.size()); }
    const ScriptType& slotType(int index) const;
    const Value& slot(int index) const;
    // The value must already have the slot's type.
    void setSlot(int index, Value value);
    std::span<const Value> slotValues() const { return slots_; }

private:
    const Signature& signature_;
    std::vector<Value> slots_;
};

// A call of a registered function as the engine runs it: the parameter list of the call in progress and the
// operations that read and write its slots by index.
class TraProgramCallValue {
public:
    virtual ~TraProgramCallValue() = default;

protected:
    // Read parameter: copies the slot's current value into a variable of the slot's type. A TDateTime slot
    // reads as a double; an object slot reads into a pointer to the engine's class (a mismatch raises).
    void GetParamValue(int index, std::string& value) const;
    void GetParamValue(int index, std::int32_t& value) const;
    void GetParamValue(int index, double& value) const;
    void GetParamValue(int index, bool& value) const;
    void GetParamValue(int index, ValueArray& value) const;
    void GetParamValue(int index, ScriptObject*& value) const;
    // A Variant slot, as the value it holds.
    void GetParamValue(int index, Value& value) const;
    template <std::derived_from<ScriptObject> T>
    requires(!std::same_as<T, ScriptObject>) void GetParamValue(int index, T*& value) const
    {
        ScriptObject* object = nullptr;
        GetParamValue(index, object);
        value = castParameterObject<T>(index, object);
    }

    // Write parameter: copies the variable into the slot by the slot's type. An Integer slot keeps the low
    // 32 bits of a 64-bit count as a signed value.
    void SetParamValue(int index, std::string_view value);
    void SetParamValue(int index, const char* value) { SetParamValue(index, std::string_view(value)); }
    void SetParamValue(int index, const std::string& value) { SetParamValue(index, std::string_view(value)); }
    void SetParamValue(int index, std::int32_t value);
    void SetParamValue(int index, std::int64_t value);
    void SetParamValue(int index, double value);
    void SetParamValue(int index, bool value);
    // A Variant slot takes any value.
    void SetParamValue(int index, const Value& value);

    TraParamList& currentParams() const;

private:
    template <class T> static T* castParameterObject(int index, ScriptObject* object)
    {
        if (!object)
            return nullptr;
        if (auto* cast = dynamic_cast<T*>(object))
            return cast;
        throwWrongClass(index, *object);
    }
    [[noreturn]] static void throwWrongClass(int index, const ScriptObject& object);

    friend class TraSystemFunction;
    TraParamList* params_ = nullptr;
};

// Base of every registered function. The engine creates an instance through the class registered for the
// name (TraFunctionClass::create, the virtual constructor), asks it the class-level questions below, and runs
// a call through Execute.
class TraSystemFunction : public TraProgramCallValue {
public:
    // The category under which the code toolbox lists the function; the category bases answer it.
    virtual std::string Category() const = 0;
    // The declaration in script syntax, a complete procedure or function heading ending in ";".
    virtual std::string GetSignature() const { return {}; }
    // Whether the code toolbox lists the function.
    virtual bool ShowInCodeToolbox() const { return true; }
    // Whether the engine creates a new instance for every call (otherwise one per compiled call site).
    virtual bool NewInstancePerCall() const { return true; }
    // Runs one call: reads the parameters through GetParamValue, writes the result through SetParamValue.
    virtual void ExecuteFunction(TraParamList& params) = 0;

    // What the engine calls: makes `params` the list that GetParamValue and SetParamValue work on for the
    // duration of ExecuteFunction.
    void Execute(TraParamList& params);
};

class TraStringFunction : public TraSystemFunction {
public:
    std::string Category() const override { return "String"; }
};

class TraDateTimeFunction : public TraSystemFunction {
public:
    std::string Category() const override { return "DateTime"; }
};

class TraMathFunction : public TraSystemFunction {
public:
    std::string Category() const override { return "Math"; }
};

class TraUtilityFunction : public TraSystemFunction {
public:
    std::string Category() const override { return "Utility"; }
};

} // namespace kestrova::script
