#pragma once

#include "report/model/element.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report {

// The clipboard's type for elements copied in the designer; the same text also goes out as plain text.
inline constexpr std::string_view elementsMimeType = "application/x-kestrova-elements";

// Elements as text for the clipboard: JSON with a format marker, each element as a template file holds it
// (names, boxes within their band and every setting kept).
std::string writeElementsText(std::span<const ReportElement* const> elements);
// The elements in such a text; raises EInvalidTemplateError when the text is not one.
std::vector<std::unique_ptr<ReportElement>> readElementsText(std::string_view text);

} // namespace kestrova::report
