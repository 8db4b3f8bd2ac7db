/*
 * Gives registered functions typed access to the slots of one call. TraParamList holds one Value
 * per parameter, plus a trailing result slot for a function, and each slot takes its type from the
 * Signature. Every GetParamValue and SetParamValue overload first compares the slot's declared
 * type with the C++ type used. A mismatch raises std::logic_error, so std::get never meets the
 * wrong alternative. Execute binds the list to the instance only while ExecuteFunction runs, and
 * currentParams refuses access at any other time.
 */
#include "system_function.h"

#include "common/errors.h"

#include <stdexcept>

namespace kestrova::script {

namespace {

// A function class that reads or writes a slot as the wrong type has a programming error.
[[noreturn]] void wrongType(int index, const ScriptType& slotType, std::string_view asked)
{
    throw std::logic_error("Parameter slot " + std::to_string(index) + " holds a " + typeName(slotType) + ", not a " +
                           std::string(asked));
}

bool holdsDouble(TypeKind kind)
{
    // TDateTime is held as a double, so both kinds share the Double accessors.
    return kind == TypeKind::Double || kind == TypeKind::DateTime;
}

} // namespace

TraParamList::TraParamList(const Signature& signature) : signature_(signature)
{
    // The extra place holds a function's result.
    slots_.reserve(signature.parameters.size() + 1);
    for (const Parameter& parameter : signature.parameters)
        slots_.push_back(defaultValue(parameter.type));
    if (signature.isFunction())
        slots_.push_back(defaultValue(signature.result));
}

const ScriptType& TraParamList::slotType(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= slots_.size())
        throw std::out_of_range("No parameter slot " + std::to_string(index));
    // Any index past the parameters can only be the result slot: a procedure has no such slot, and
    // the bounds check above has already rejected it.
    return i < signature_.parameters.size() ? signature_.parameters[i].type : signature_.result;
}

const Value& TraParamList::slot(int index) const
{
    // Called only for its bounds check, which raises std::out_of_range.
    slotType(index);
    return slots_[static_cast<std::size_t>(index)];
}

void TraParamList::setSlot(int index, Value value)
{
    slotType(index);
    // The slot's type is not checked here; each SetParamValue checks it before calling.
    slots_[static_cast<std::size_t>(index)] = std::move(value);
}

TraParamList& TraProgramCallValue::currentParams() const
{
    // params_ is set only inside Execute.
    if (!params_)
        throw std::logic_error("Parameters are read and written only while a call runs");
    return *params_;
}

void TraProgramCallValue::GetParamValue(int index, std::string& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::String)
        wrongType(index, params.slotType(index), "string");
    value = params.slot(index).asString();
}

void TraProgramCallValue::GetParamValue(int index, std::int32_t& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Integer)
        wrongType(index, params.slotType(index), "Integer");
    value = params.slot(index).asInteger();
}

void TraProgramCallValue::GetParamValue(int index, double& value) const
{
    const TraParamList& params = currentParams();
    if (!holdsDouble(params.slotType(index).kind))
        wrongType(index, params.slotType(index), "Double");
    // asDouble also widens an Integer value, so a Double slot that holds one still reads.
    value = params.slot(index).asDouble();
}

void TraProgramCallValue::GetParamValue(int index, bool& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Boolean)
        wrongType(index, params.slotType(index), "Boolean");
    value = params.slot(index).asBoolean();
}

void TraProgramCallValue::GetParamValue(int index, ValueArray& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::ArrayOfConst)
        wrongType(index, params.slotType(index), "array of const");
    value = params.slot(index).asArray();
}

void TraProgramCallValue::GetParamValue(int index, ScriptObject*& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Object)
        wrongType(index, params.slotType(index), "object");
    // A nil object reads as nullptr, which the templated overload passes on without a class check.
    value = params.slot(index).asObject();
}

void TraProgramCallValue::GetParamValue(int index, Value& value) const
{
    const TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Variant)
        wrongType(index, params.slotType(index), "Variant");
    value = params.slot(index);
}

void TraProgramCallValue::throwWrongClass(int index, const ScriptObject& object)
{
    // Raises a script-level EConvertError rather than logic_error, because the class of the object
    // a script passes can vary at run time.
    throw EConvertError("Invalid class typecast: parameter " + std::to_string(index) + " is a " +
                        std::string(object.className()));
}

void TraProgramCallValue::SetParamValue(int index, std::string_view value)
{
    TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::String)
        wrongType(index, params.slotType(index), "string");
    params.setSlot(index, Value(value));
}

void TraProgramCallValue::SetParamValue(int index, std::int32_t value)
{
    TraParamList& params = currentParams();
    // An Integer written to a Double or TDateTime slot is widened: 3 becomes 3.0.
    if (holdsDouble(params.slotType(index).kind))
        return params.setSlot(index, Value(static_cast<double>(value)));
    if (params.slotType(index).kind != TypeKind::Integer)
        wrongType(index, params.slotType(index), "Integer");
    params.setSlot(index, Value(value));
}

void TraProgramCallValue::SetParamValue(int index, std::int64_t value)
{
    TraParamList& params = currentParams();
    if (holdsDouble(params.slotType(index).kind))
        return params.setSlot(index, Value(static_cast<double>(value)));
    // Keeps the low 32 bits as a signed value: 4294967297 stores 1, and 2147483648 stores
    // -2147483648.
    SetParamValue(index, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

void TraProgramCallValue::SetParamValue(int index, double value)
{
    TraParamList& params = currentParams();
    // An Integer slot rejects a double; nothing is rounded.
    if (!holdsDouble(params.slotType(index).kind))
        wrongType(index, params.slotType(index), "Double");
    params.setSlot(index, Value(value));
}

void TraProgramCallValue::SetParamValue(int index, bool value)
{
    TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Boolean)
        wrongType(index, params.slotType(index), "Boolean");
    params.setSlot(index, Value(value));
}

void TraProgramCallValue::SetParamValue(int index, const Value& value)
{
    TraParamList& params = currentParams();
    if (params.slotType(index).kind != TypeKind::Variant)
        wrongType(index, params.slotType(index), "Variant");
    // Any alternative is stored as given, including unassigned.
    params.setSlot(index, value);
}

void TraSystemFunction::Execute(TraParamList& params)
{
    // Current's destructor clears params_ when Execute leaves, even when ExecuteFunction throws.
    // After that, the accessors raise instead of reaching a list the engine may have discarded.
    struct Current {
        TraProgramCallValue& call;
        ~Current() { call.params_ = nullptr; }
    } current{*this};
    params_ = &params;
    ExecuteFunction(params);
}

} // namespace kestrova::script
