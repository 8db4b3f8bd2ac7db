#pragma once

#include "report/model/property.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report::internal {

using Json = nlohmann::ordered_json;

inline constexpr std::string_view templateFormat = "kestrova-report-template";
inline constexpr int templateVersion = 1;

// A property value as the template files hold it: texts in UTF-8, lengths as whole micrometres,
// enumerations by name, colours as "#rrggbb" ("#aarrggbb" when not opaque), lines as an array of texts,
// pictures as base64 PNG.
Json toJson(const PropertyInfo& info, const PropertyValue& value);
// Raises EInvalidTemplateError when the JSON value does not fit the property.
PropertyValue fromJson(const PropertyInfo& info, const Json& json);

// "Font.Size" as {"Font", "Size"}.
std::vector<std::string> splitPath(std::string_view name);

} // namespace kestrova::report::internal
