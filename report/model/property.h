#pragma once

#include "length.h"
#include "report/script/script_object.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrova::report {

class PropertyObject;

// What kind of value a property holds; it decides how the template files, the inspector and the scripts show
// and read it.
enum class PropertyType {
    Boolean,     // bool
    Integer,     // int
    Number,      // double
    Distance,    // Length
    Text,        // std::string, code page 874
    Enumeration, // int, the index into the property's names (stored and scripted by name)
    Color,       // QColor
    Lines,       // std::vector<std::string>, code page 874
    Picture,     // QImage
};

using PropertyValue = std::variant<bool, int, double, Length, std::string, QColor, std::vector<std::string>, QImage>;

// The unit a number or length is shown in; lengths are always held in micrometres.
enum class PropertyUnit { None, Micrometres, Points, Percent };

// How the designer's inspector presents a property and which values an edit there may set. Bounds are in the
// value's own terms: micrometres for lengths, the number itself for numbers and integers.
struct PropertyDescription {
    std::string_view category = "Misc"; // the inspector's group: "Position", "Font", "Data", ...
    std::string_view summary;           // one line saying what the property does
    bool readOnly = false;              // shown, never edited
    std::optional<double> minimum;
    std::optional<double> maximum;
};

// One property of a class, described once: the template reader and writer, the designer's inspector and the
// script bindings all work from this. Names with a dot ("Font.Size") are members of a group; the template
// files nest them ("Font": {"Size": 9}).
struct PropertyInfo {
    std::string name;
    PropertyType type = PropertyType::Text;
    PropertyValue defaultValue;
    // The names of an Enumeration, by index.
    std::span<const std::string_view> names;
    PropertyUnit unit = PropertyUnit::None;
    // Not part of a layout: neither written to nor taken from template files (the preview settings).
    bool stored = true;
    // Shown by the designer's inspector; off for the aliases that only scripts use ("Text" for "Caption").
    bool inspected = true;
    // What the inspector shows beside the value; filled in from one table by name (property_descriptions.cpp).
    PropertyDescription description;
    std::function<PropertyValue(const PropertyObject&)> get;
    // Expects a value of the property's type (see PropertyType).
    std::function<void(PropertyObject&, const PropertyValue&)> set;

    bool isDefault(const PropertyObject& object) const { return get(object) == defaultValue; }
};

// Raises ERangeError with the operator's message when an edit may not set the value: a read-only property, or
// a number or length outside its bounds ("Width must be from 0 to 2000 mm."). Scripts and template files are
// not held to these bounds.
void checkEditableValue(const PropertyInfo& info, const PropertyValue& value);

// The properties of a class in the order the inspector and the template files show them.
class PropertyList {
public:
    PropertyList() = default;
    explicit PropertyList(std::vector<PropertyInfo> properties) : properties_(std::move(properties)) {}

    // The property of that name, matched without regard to case; nullptr when there is none.
    const PropertyInfo* find(std::string_view name) const;
    std::optional<std::size_t> indexOf(std::string_view name) const;
    const PropertyInfo& operator[](std::size_t index) const { return properties_[index]; }
    // True when some property's name starts with `group` followed by a dot.
    bool hasGroup(std::string_view group) const;

    auto begin() const { return properties_.begin(); }
    auto end() const { return properties_.end(); }
    std::size_t size() const { return properties_.size(); }

private:
    std::vector<PropertyInfo> properties_;
};

// A field that this version does not know, read from a template file and written back unchanged.
struct UnknownField {
    std::vector<std::string> path; // the keys from the object down to the field ({"Font", "Kerning"})
    std::string json;              // its value as compact JSON text

    bool operator==(const UnknownField&) const = default;
};

// A group of an object's properties as scripts see it: Label1.Font is the group, Label1.Font.Size its member.
class PropertyGroupObject final : public script::ScriptObject {
public:
    PropertyGroupObject(PropertyObject& owner, std::string group);

    std::string_view className() const override { return className_; } // "TFont", "TPen", ...
    std::optional<script::ScriptProperty> findProperty(std::string_view name) const override;
    script::Value getProperty(int id) const override;
    void setProperty(int id, const script::Value& value) override;

    const std::string& group() const { return group_; }

private:
    PropertyObject& owner_;
    std::string group_;
    std::string className_;
};

// The base of everything with described properties: the report, its bands and its elements. Scripts see the
// same properties (className() is the class name the template files store and scripts see, "TppLabel"):
// lengths as Double millimetres, colours as Integer ($00BBGGRR), enumerations and lines as strings (lines
// joined by CR LF), groups as objects (Label1.Font.Size); pictures are not scriptable properties (the QR
// functions take the image itself).
class PropertyObject : public script::ScriptObject {
public:
    virtual const PropertyList& properties() const = 0;

    // Raises std::out_of_range naming the property when the class has no property of that name, and
    // std::bad_variant_access when the value is of another type.
    PropertyValue propertyValue(std::string_view name) const;
    void setPropertyValue(std::string_view name, const PropertyValue& value);

    std::optional<script::ScriptProperty> findProperty(std::string_view name) const override;
    script::Value getProperty(int id) const override;
    void setProperty(int id, const script::Value& value) override;

    const std::vector<UnknownField>& unknownFields() const { return unknownFields_; }
    void setUnknownFields(std::vector<UnknownField> fields) { unknownFields_ = std::move(fields); }

protected:
    PropertyObject() = default;
    PropertyObject(const PropertyObject&) = default;
    PropertyObject& operator=(const PropertyObject&) = default;
    PropertyObject(PropertyObject&&) = default;
    PropertyObject& operator=(PropertyObject&&) = default;

private:
    // The group objects scripts have used, made on first use. They point at their owner, so a copied or moved
    // owner starts without them (and scripts are bound again after a template load).
    class GroupObjects {
    public:
        GroupObjects() = default;
        GroupObjects(const GroupObjects&) {}
        GroupObjects& operator=(const GroupObjects&)
        {
            objects.clear();
            return *this;
        }

        std::vector<std::unique_ptr<PropertyGroupObject>> objects;
    };

    const PropertyInfo& require(std::string_view name) const;
    PropertyGroupObject& groupObject(const std::string& group) const;

    std::vector<UnknownField> unknownFields_;
    mutable GroupObjects groupObjects_;
};

} // namespace kestrova::report
