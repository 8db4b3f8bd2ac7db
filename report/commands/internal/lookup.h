/*
 * Lookups for commands that raise std::out_of_range when the report has no object of the given
 * name. This lets a redo fail before changing anything.
 */
#pragma once

#include "report/model/report_definition.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrova::report::internal {

// Any object findObject can return is accepted. requireElement below accepts only elements.
inline PropertyObject& requireObject(TppReport& report, std::string_view name)
{
    if (PropertyObject* object = report.findObject(name))
        return *object;
    throw std::out_of_range("No element named " + std::string(name));
}

inline ReportElement& requireElement(TppReport& report, std::string_view name)
{
    if (ReportElement* element = report.findElement(name))
        return *element;
    throw std::out_of_range("No element named " + std::string(name));
}

} // namespace kestrova::report::internal
