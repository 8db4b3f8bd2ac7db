/*
 * Maps declared type names to a TypeKind through one case-insensitive table, and typeName reads
 * that same table in reverse. The file also supplies each type's initial value and the check that
 * keeps strings within maxStringLength.
 */
#include "value.h"

#include "common/errors.h"
#include "common/text.h"

#include <array>

namespace kestrova::script {

namespace {

struct TypeName {
    std::string_view name;
    TypeKind kind;
};

// typeName reports the first entry for each kind, so this order decides the name shown: "string"
// comes before "AnsiString", and "TDateTime" before "TDate".
constexpr std::array<TypeName, 13> typeNames = {{
    {"string", TypeKind::String},
    {"AnsiString", TypeKind::String},
    {"Integer", TypeKind::Integer},
    {"Longint", TypeKind::Integer},
    {"Double", TypeKind::Double},
    {"Extended", TypeKind::Double},
    {"Real", TypeKind::Double},
    {"Currency", TypeKind::Double},
    {"Boolean", TypeKind::Boolean},
    {"TDateTime", TypeKind::DateTime},
    {"TDate", TypeKind::DateTime},
    {"TTime", TypeKind::DateTime},
    {"Variant", TypeKind::Variant},
}};

} // namespace

ScriptType typeFromName(std::string_view name)
{
    for (const TypeName& type : typeNames)
        if (sameTextIgnoringCase(type.name, name))
            return {type.kind, {}};
    // Any name not in the table, a misspelled base type included, becomes an object class named as
    // written.
    return ScriptType::object(std::string(name));
}

std::string typeName(const ScriptType& type)
{
    switch (type.kind) {
    case TypeKind::None: return "untyped";
    case TypeKind::ArrayOfConst: return "array of const";
    // An object type with no class name is reported as "Pointer".
    case TypeKind::Object: return type.className.empty() ? "Pointer" : type.className;
    default: break;
    }
    for (const TypeName& entry : typeNames)
        if (entry.kind == type.kind)
            return std::string(entry.name);
    return {};
}

Value defaultValue(const ScriptType& type)
{
    switch (type.kind) {
    case TypeKind::String: return Value(std::string());
    case TypeKind::Integer: return Value(std::int32_t{0});
    case TypeKind::Double:
    case TypeKind::DateTime: return Value(0.0);
    case TypeKind::Boolean: return Value(false);
    case TypeKind::Object: return Value(static_cast<ScriptObject*>(nullptr));
    case TypeKind::ArrayOfConst: return Value(ValueArray{});
    case TypeKind::None:
    case TypeKind::Variant: break;
    }
    // None and Variant start unassigned.
    return {};
}

void checkStringLength(std::size_t length)
{
    // A length equal to the limit is allowed; only longer strings raise.
    if (length > maxStringLength)
        throw KestrovaError("String too long: a script string holds at most " + std::to_string(maxStringLength) +
                            " characters");
}

} // namespace kestrova::script
