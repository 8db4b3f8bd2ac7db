#pragma once

#include "report/model/property.h"

#include <QString>

namespace kestrova::report::ui {

// A property's value as the inspector's text editors show it: lengths in millimetres ("25", "12.4"),
// numbers as FloatText writes them, texts in UTF-8, enumerations by name, colours as "#rrggbb".
QString propertyText(const PropertyInfo& info, const PropertyValue& value);

// The value typed for a property of a text, length, number or integer type. Raises the conversion errors
// ("'abc' is not a valid floating point value") and ECodePageError for a character code page 874 cannot hold.
PropertyValue parsePropertyText(const PropertyInfo& info, const QString& text);

} // namespace kestrova::report::ui
