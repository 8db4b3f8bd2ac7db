#pragma once

// Builds property descriptions from an element's public getters and setters, so that each class lists its
// properties once and the template files, inspector and scripts share that list.

#include "report/model/element.h"
#include "report/model/property.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace kestrova::report::internal {

template <class T> constexpr PropertyType propertyTypeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return PropertyType::Boolean;
    else if constexpr (std::is_same_v<T, int>)
        return PropertyType::Integer;
    else if constexpr (std::is_same_v<T, double>)
        return PropertyType::Number;
    else if constexpr (std::is_same_v<T, Length>)
        return PropertyType::Distance;
    else if constexpr (std::is_same_v<T, std::string>)
        return PropertyType::Text;
    else if constexpr (std::is_same_v<T, QColor>)
        return PropertyType::Color;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return PropertyType::Lines;
    else {
        static_assert(std::is_same_v<T, QImage>, "no property type for this C++ type");
        return PropertyType::Picture;
    }
}

// A property of class C read by `getter` (a const member function or a callable taking const C&) and written
// by `setter` (a member function or a callable taking C& and the value). Enumerations take their names from
// enumNames(E{}).
template <class C, class Getter, class Setter>
PropertyInfo bindProperty(std::string name, Getter getter, Setter setter, PropertyUnit unit = PropertyUnit::None)
{
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, const C&>>;
    PropertyInfo info;
    info.name = std::move(name);
    info.unit = unit;
    if constexpr (std::is_enum_v<T>) {
        info.type = PropertyType::Enumeration;
        info.names = enumNames(T{});
        info.get = [getter](const PropertyObject& o) -> PropertyValue {
            return static_cast<int>(std::invoke(getter, static_cast<const C&>(o)));
        };
        info.set = [setter](PropertyObject& o, const PropertyValue& v) {
            std::invoke(setter, static_cast<C&>(o), static_cast<T>(std::get<int>(v)));
        };
    } else {
        info.type = propertyTypeOf<T>();
        info.get = [getter](const PropertyObject& o) -> PropertyValue {
            return PropertyValue(std::invoke(getter, static_cast<const C&>(o)));
        };
        info.set = [setter](PropertyObject& o, const PropertyValue& v) {
            std::invoke(setter, static_cast<C&>(o), std::get<T>(v));
        };
    }
    return info;
}

// An enumeration whose names come from elsewhere (the barcode types): the getter returns and the setter
// takes the index into `names`.
template <class C, class Getter, class Setter>
PropertyInfo bindEnumeration(std::string name, std::span<const std::string_view> names, Getter getter, Setter setter)
{
    PropertyInfo info;
    info.name = std::move(name);
    info.type = PropertyType::Enumeration;
    info.names = names;
    info.get = [getter](const PropertyObject& o) -> PropertyValue {
        return std::invoke(getter, static_cast<const C&>(o));
    };
    info.set = [setter](PropertyObject& o, const PropertyValue& v) {
        std::invoke(setter, static_cast<C&>(o), std::get<int>(v));
    };
    return info;
}

// The inspector's category, summary and bounds of a property, by name (property_descriptions.cpp).
PropertyDescription describeProperty(std::string_view name);

// The finished list of class C: every default is read from a default-made C, so defaults are written once,
// in the class's member initialisers.
template <class C> PropertyList makePropertyList(std::vector<PropertyInfo> properties)
{
    const C prototype;
    for (PropertyInfo& info : properties) {
        info.defaultValue = info.get(prototype);
        info.description = describeProperty(info.name);
    }
    return PropertyList(std::move(properties));
}

// Name, Left, Top, Width, Height, Visible, OnPrint.
void addCommonProperties(std::vector<PropertyInfo>& list);
// The common properties, then Font.*, Color, Transparent, Alignment, OnGetText.
void addStyleProperties(std::vector<PropertyInfo>& list);
// The style properties and WordWrap.
void addTextProperties(std::vector<PropertyInfo>& list);

// DataPipeline and DataField of a class derived from DataBound.
template <class C> void addDataProperties(std::vector<PropertyInfo>& list)
{
    list.push_back(bindProperty<C>("DataPipeline", &C::dataPipeline, &C::setDataPipeline));
    list.push_back(bindProperty<C>("DataField", &C::dataField, &C::setDataField));
}

} // namespace kestrova::report::internal
