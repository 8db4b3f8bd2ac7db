/*
 * Turns a selection of designer elements into clipboard text and back, with each element in the
 * same JSON form a template file gives it through elementJson and elementFromJson. On reading, the
 * format and version must match and the elements must be an array, so text from anywhere else is
 * refused as a whole.
 */
#include "element_text.h"

#include "internal/element_json.h"
#include "template_errors.h"

namespace kestrova::report {

using internal::Json;

namespace {

constexpr std::string_view elementsFormat = "kestrova-report-elements";

} // namespace

std::string writeElementsText(std::span<const ReportElement* const> elements)
{
    Json root = Json::object();
    root["format"] = elementsFormat;
    root["version"] = internal::templateVersion;
    Json& list = root["elements"] = Json::array();
    for (const ReportElement* element : elements)
        list.push_back(internal::elementJson(*element));
    return root.dump(2) + "\n";
}

std::vector<std::unique_ptr<ReportElement>> readElementsText(std::string_view text)
{
    try {
        const Json root = internal::parseJson(text);
        // Any failed check or bad element throws before anything is returned, so a paste gets all
        // of the elements or none of them.
        if (!root.is_object() || root.value("format", "") != elementsFormat ||
            root.value("version", 0) != internal::templateVersion || !root.contains("elements") ||
            !root["elements"].is_array())
            throw EInvalidTemplateError();
        std::vector<std::unique_ptr<ReportElement>> elements;
        for (const Json& element : root["elements"])
            elements.push_back(internal::elementFromJson(element));
        return elements;
    } catch (const nlohmann::json::exception&) {
        throw EInvalidTemplateError();
    }
}

} // namespace kestrova::report
