#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrova::script {

class ScriptObject;

// The types a script declares. Integer is 32-bit and wraps; TDateTime is a double counting days since
// 30 December 1899; Variant takes its type from the value it holds (pipeline fields are Variants).
enum class TypeKind : std::uint8_t { None, String, Integer, Double, Boolean, DateTime, Variant, Object, ArrayOfConst };

struct ScriptType {
    TypeKind kind = TypeKind::None;
    std::string className; // for Object: the class the declaration names ("TppImage")

    static ScriptType none() { return {}; }
    static ScriptType string() { return {TypeKind::String, {}}; }
    static ScriptType integer() { return {TypeKind::Integer, {}}; }
    static ScriptType floating() { return {TypeKind::Double, {}}; }
    static ScriptType boolean() { return {TypeKind::Boolean, {}}; }
    static ScriptType dateTime() { return {TypeKind::DateTime, {}}; }
    static ScriptType variant() { return {TypeKind::Variant, {}}; }
    static ScriptType object(std::string className) { return {TypeKind::Object, std::move(className)}; }
    static ScriptType arrayOfConst() { return {TypeKind::ArrayOfConst, {}}; }

    bool operator==(const ScriptType&) const = default;
};

// The name a message uses for a type: "string", "Integer", "Double", "Boolean", "TDateTime", "Variant", or the
// object's class name.
std::string typeName(const ScriptType& type);

class Value;
using ValueArray = std::vector<Value>;

// The most a script string may hold: far beyond any label's text, and small enough that a script which keeps
// adding to a string stops with an error rather than taking the machine's memory.
inline constexpr std::size_t maxStringLength = std::size_t{16} << 20;

// Raises KestrovaError "String too long: ..." when a string of `length` bytes would pass maxStringLength.
void checkStringLength(std::size_t length);

// A value at run time. Strings are code page 874 bytes; TDateTime values are held as doubles; objects are
// references to elements that the report engine owns (nullptr is nil).
class Value {
public:
    Value() = default; // unassigned: what an empty Variant holds
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::int32_t number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(bool flag) : data_(flag) {}
    Value(ScriptObject* object) : data_(object) {}
    Value(ValueArray items) : data_(std::make_shared<const ValueArray>(std::move(items))) {}

    bool isUnassigned() const { return std::holds_alternative<std::monostate>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int32_t>(data_); }
    bool isDouble() const { return std::holds_alternative<double>(data_); }
    bool isBoolean() const { return std::holds_alternative<bool>(data_); }
    bool isObject() const { return std::holds_alternative<ScriptObject*>(data_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<const ValueArray>>(data_); }

    // Each accessor expects the value to hold that alternative (the script's types guarantee it); asDouble
    // also widens an Integer.
    const std::string& asString() const { return std::get<std::string>(data_); }
    // Adds to a string value in place, in amortised constant time a byte; raises checkStringLength's error.
    void appendString(std::string_view text)
    {
        std::string& own = std::get<std::string>(data_);
        checkStringLength(own.size() + text.size());
        own.append(text);
    }
    std::int32_t asInteger() const { return std::get<std::int32_t>(data_); }
    double asDouble() const { return isInteger() ? asInteger() : std::get<double>(data_); }
    bool asBoolean() const { return std::get<bool>(data_); }
    ScriptObject* asObject() const { return std::get<ScriptObject*>(data_); }
    const ValueArray& asArray() const { return *std::get<std::shared_ptr<const ValueArray>>(data_); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::string, std::int32_t, double, bool, ScriptObject*,
                 std::shared_ptr<const ValueArray>>
        data_;
};

// The type a declaration names: string, Integer (Longint), Double (Extended, Real, Currency), Boolean,
// TDateTime (TDate, TTime), Variant; any other name is an object class.
ScriptType typeFromName(std::string_view name);

// The initial value of a variable or result of the type: '', 0, 0.0, False, nil, unassigned.
Value defaultValue(const ScriptType& type);

} // namespace kestrova::script
