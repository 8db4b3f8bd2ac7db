#pragma once

#include "json_values.h"

#include "report/model/element.h"

#include <memory>
#include <string_view>

namespace kestrova::report::internal {

// Parses JSON text, refusing nesting deeper than any template needs; raises nlohmann's parse errors and
// EInvalidTemplateError.
Json parseJson(std::string_view text);

// An element as the template files hold it: its class and the settings that differ from the defaults.
Json elementJson(const ReportElement& element);
// Raises EInvalidTemplateError when the JSON is not an element of a known class.
std::unique_ptr<ReportElement> elementFromJson(const Json& json);

} // namespace kestrova::report::internal
