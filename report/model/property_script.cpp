/*
 * Exposes a PropertyObject's property list to the script engine: findProperty turns a name into an
 * id and a script type, and getProperty and setProperty convert between the stored PropertyValue
 * and a script Value by that id. Dotted names such as "Font.Size" are reached through group
 * objects. A group name gets an id past the end of the list, getProperty returns a
 * PropertyGroupObject for it, and that object prefixes its group to names and forwards ids back to
 * its owner. Group objects are created on first read and kept in groupObjects_, so later reads of
 * the same group return the same object.
 */
#include "property.h"

#include "common/errors.h"
#include "common/text.h"
#include "internal/lines.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::report {

using script::ScriptType;
using script::Value;

namespace {

constexpr double micrometresPerMm = 1000.0;

// Colors are integers and distances are floating millimetres for scripts; Picture has no script
// type, so findProperty hides such properties.
std::optional<ScriptType> scriptTypeOf(PropertyType type)
{
    switch (type) {
    case PropertyType::Boolean: return ScriptType::boolean();
    case PropertyType::Integer:
    case PropertyType::Color: return ScriptType::integer();
    case PropertyType::Number:
    case PropertyType::Distance: return ScriptType::floating();
    case PropertyType::Text:
    case PropertyType::Enumeration:
    case PropertyType::Lines: return ScriptType::string();
    case PropertyType::Picture: return std::nullopt;
    }
    return std::nullopt;
}

std::int32_t toColorValue(const QColor& color)
{
    // Packs the color as 0x00BBGGRR and drops alpha: red 255, green 128, blue 0 gives 255 | 32768
    // = 33023.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Names match without regard to case; an unknown name throws EConvertError, so the assignment
// fails instead of storing an index outside info.names.
int enumerationIndex(const PropertyInfo& info, std::string_view name)
{
    for (std::size_t i = 0; i < info.names.size(); ++i)
        if (sameTextIgnoringCase(info.names[i], name))
            return static_cast<int>(i);
    throw EConvertError("Invalid property value");
}

// The groups of a property list ("Font", "Pen") in the order they first appear.
std::vector<std::string> groupsOf(const PropertyList& list)
{
    std::vector<std::string> groups;
    for (const PropertyInfo& info : list) {
        const auto dot = info.name.find('.');
        // Only the part before the first dot names the group, and names without a dot belong to no
        // group.
        if (dot != std::string::npos && std::ranges::find(groups, info.name.substr(0, dot)) == groups.end())
            groups.push_back(info.name.substr(0, dot));
    }
    return groups;
}

} // namespace

// className_ is "T" plus the group ("TFont"), the same object type that findProperty reports for
// the group.
PropertyGroupObject::PropertyGroupObject(PropertyObject& owner, std::string group)
    : owner_(owner), group_(std::move(group)), className_("T" + group_)
{
}

std::optional<script::ScriptProperty> PropertyGroupObject::findProperty(std::string_view name) const
{
    // Looks the name up on the owner under its full dotted name, so the ids returned are the
    // owner's ids and getProperty and setProperty can forward them unchanged.
    return owner_.findProperty(group_ + "." + std::string(name));
}

Value PropertyGroupObject::getProperty(int id) const
{
    return owner_.getProperty(id);
}

void PropertyGroupObject::setProperty(int id, const Value& value)
{
    owner_.setProperty(id, value);
}

// Ids below the number of properties are properties; the ids after them are the groups, in groupsOf order.
std::optional<script::ScriptProperty> PropertyObject::findProperty(std::string_view name) const
{
    const PropertyList& list = properties();
    // An exact property name wins; only when none matches is the name tried as a group.
    if (const auto index = list.indexOf(name)) {
        const auto type = scriptTypeOf(list[*index].type);
        if (!type)
            return std::nullopt;
        return script::ScriptProperty{static_cast<int>(*index), *type};
    }
    const std::vector<std::string> groups = groupsOf(list);
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (sameTextIgnoringCase(groups[i], name))
            return script::ScriptProperty{static_cast<int>(list.size() + i), ScriptType::object("T" + groups[i]), true};
    return std::nullopt;
}

PropertyGroupObject& PropertyObject::groupObject(const std::string& group) const
{
    auto& objects = groupObjects_.objects;
    // A const read may create a group object, and the const_cast gives that object the owner it
    // forwards writes to.
    const auto found = std::ranges::find(objects, group, [](const auto& object) { return object->group(); });
    if (found != objects.end())
        return **found;
    return *objects.emplace_back(std::make_unique<PropertyGroupObject>(const_cast<PropertyObject&>(*this), group));
}

Value PropertyObject::getProperty(int id) const
{
    const PropertyList& list = properties();
    // Ids at or past the list size are groups: id minus the size indexes groupsOf's order, the
    // same numbering findProperty hands out.
    if (static_cast<std::size_t>(id) >= list.size())
        return Value(static_cast<script::ScriptObject*>(&groupObject(groupsOf(list)[id - list.size()])));
    const PropertyInfo& info = list[static_cast<std::size_t>(id)];
    const PropertyValue value = info.get(*this);
    switch (info.type) {
    case PropertyType::Boolean: return Value(std::get<bool>(value));
    case PropertyType::Integer: return Value(static_cast<std::int32_t>(std::get<int>(value)));
    case PropertyType::Number: return Value(std::get<double>(value));
    case PropertyType::Distance:
        // Micrometres divided by 1000 give millimetres, so 6350 reads as 6.35; setProperty
        // reverses this with Length::mm.
        return Value(static_cast<double>(std::get<Length>(value).micrometres()) / micrometresPerMm);
    case PropertyType::Text: return Value(std::get<std::string>(value));
    // The stored int is an index into info.names, and the script sees the name.
    case PropertyType::Enumeration: return Value(info.names[static_cast<std::size_t>(std::get<int>(value))]);
    case PropertyType::Color: return Value(toColorValue(std::get<QColor>(value)));
    // Lines are joined with CRLF into one string, and setProperty splits such a string again with
    // splitLines.
    case PropertyType::Lines: return Value(internal::joinLines(std::get<std::vector<std::string>>(value), "\r\n"));
    case PropertyType::Picture: break;
    }
    return {};
}

void PropertyObject::setProperty(int id, const Value& value)
{
    // Group ids can only be read; assigning to one throws.
    if (static_cast<std::size_t>(id) >= properties().size())
        throw std::out_of_range("A property group cannot be assigned");
    const PropertyInfo& info = properties()[static_cast<std::size_t>(id)];
    switch (info.type) {
    case PropertyType::Boolean: info.set(*this, value.asBoolean()); break;
    case PropertyType::Integer: info.set(*this, static_cast<int>(value.asInteger())); break;
    case PropertyType::Number: info.set(*this, value.asDouble()); break;
    case PropertyType::Distance: info.set(*this, Length::mm(value.asDouble())); break;
    case PropertyType::Text: info.set(*this, value.asString()); break;
    case PropertyType::Enumeration: info.set(*this, enumerationIndex(info, value.asString())); break;
    case PropertyType::Color: {
        const std::int32_t bgr = value.asInteger();
        // Inverse of toColorValue: the low byte is red, then green, then blue, so 33023 gives
        // (255, 128, 0).
        info.set(*this, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        break;
    }
    case PropertyType::Lines: info.set(*this, internal::splitLines(value.asString())); break;
    case PropertyType::Picture: break;
    }
}

} // namespace kestrova::report
