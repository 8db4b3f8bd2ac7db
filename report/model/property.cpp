/*
 * Looks up properties by name, without regard to case, by a linear scan of the class's list.
 * PropertyObject's named reads and writes go through that lookup and throw std::out_of_range when
 * it finds nothing.
 */
#include "property.h"

#include "common/text.h"

#include <stdexcept>

namespace kestrova::report {

std::optional<std::size_t> PropertyList::indexOf(std::string_view name) const
{
    // When two names differ only in case, the first one in list order wins.
    for (std::size_t i = 0; i < properties_.size(); ++i)
        if (sameTextIgnoringCase(properties_[i].name, name))
            return i;
    return std::nullopt;
}

const PropertyInfo* PropertyList::find(std::string_view name) const
{
    const auto index = indexOf(name);
    return index ? &properties_[*index] : nullptr;
}

bool PropertyList::hasGroup(std::string_view group) const
{
    for (const PropertyInfo& info : properties_) {
        const std::string_view name = info.name;
        // Requires a dot right after the group's length. For group "Font", "Font.Size" matches,
        // while "Font" itself and "FontName" do not.
        if (name.size() > group.size() && name[group.size()] == '.' &&
            sameTextIgnoringCase(name.substr(0, group.size()), group))
            return true;
    }
    return false;
}

const PropertyInfo& PropertyObject::require(std::string_view name) const
{
    if (const PropertyInfo* info = properties().find(name))
        return *info;
    throw std::out_of_range(std::string(className()) + " has no property " + std::string(name));
}

PropertyValue PropertyObject::propertyValue(std::string_view name) const
{
    return require(name).get(*this);
}

void PropertyObject::setPropertyValue(std::string_view name, const PropertyValue& value)
{
    const PropertyInfo& info = require(name);
    // The enumeration setter casts the int to the enum without a check, so the index is tested
    // against the names here first. A value of the wrong variant type still throws
    // std::bad_variant_access from std::get.
    if (info.type == PropertyType::Enumeration) {
        const int index = std::get<int>(value);
        if (index < 0 || static_cast<std::size_t>(index) >= info.names.size())
            throw std::out_of_range(info.name + " has no value " + std::to_string(index));
    }
    info.set(*this, value);
}

} // namespace kestrova::report
