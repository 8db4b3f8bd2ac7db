/*
 * Builds a TppReport from template file text: the root object's properties, then each band in the
 * bands array, then each band's elements. PropertyReader does the property part for the report,
 * for bands and for elements alike. Keys it does not know survive as unknown fields, so the writer
 * can put them back. Every refusal raises EInvalidTemplateError, and readTemplateText turns the
 * library's parse and type errors into the same error.
 */
#include "common/text.h"
#include "internal/element_json.h"
#include "report/model/element_factory.h"
#include "report_template.h"

#include <algorithm>
#include <array>

namespace kestrova::report {

using internal::Json;

namespace {

constexpr int maximumNesting = 64;

[[noreturn]] void invalid()
{
    throw EInvalidTemplateError();
}

std::string joinPath(const std::vector<std::string>& path)
{
    std::string name;
    for (const std::string& key : path)
        name += (name.empty() ? "" : ".") + key;
    return name;
}

// Reads the properties of one JSON object (and of the groups inside it) into `target`; keys that are no
// property are kept as unknown fields, except the structural keys the caller reads itself.
class PropertyReader {
public:
    PropertyReader(PropertyObject& target, std::span<const std::string_view> structuralKeys)
        : target_(target), structuralKeys_(structuralKeys)
    {
    }

    void read(const Json& object)
    {
        if (!object.is_object())
            invalid();
        readGroup(object, {});
        // Unknown fields are set once, after the whole object has been walked, and replace any the
        // target held.
        target_.setUnknownFields(std::move(unknown_));
    }

private:
    void readGroup(const Json& object, const std::vector<std::string>& prefix)
    {
        // Structural keys are skipped only at the top level, so a group member with such a name is
        // still read as a property or kept.
        for (const auto& [key, value] : object.items()) {
            if (prefix.empty() && std::ranges::find(structuralKeys_, key) != structuralKeys_.end())
                continue;
            std::vector<std::string> path = prefix;
            path.push_back(key);
            const std::string name = joinPath(path);
            // Example: where Font is a group and Font.Size a property, {"Font": {"Size": 10,
            // "Zoom": 2}} sets Font.Size, descends because Font is a group, and keeps Zoom as an
            // unknown field at path Font, Zoom.
            if (const PropertyInfo* info = target_.properties().find(name)) {
                // Settings that are not the layout's (the preview's) are never taken from a file.
                if (info->stored)
                    info->set(target_, internal::fromJson(*info, value));
            } else if (value.is_object() && target_.properties().hasGroup(name)) {
                readGroup(value, path);
            } else {
                unknown_.push_back({std::move(path), value.dump()});
            }
        }
    }

    PropertyObject& target_;
    std::span<const std::string_view> structuralKeys_;
    std::vector<UnknownField> unknown_;
};

const std::string& requiredString(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        invalid();
    return found->get_ref<const std::string&>();
}

const Json* optionalArray(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    if (!found->is_array())
        invalid();
    return &*found;
}

void readElement(const Json& json, TppReport& report, BandKind band)
{
    auto element = internal::elementFromJson(json);
    const std::string storedName = element->name();
    // A name that is no identifier or is taken twice would leave scripts pointing at the wrong element.
    if (report.addElement(band, std::move(element)).name() != storedName && !storedName.empty())
        invalid();
}

} // namespace

namespace internal {

Json parseJson(std::string_view text)
{
    // Deeper nesting than any template needs is refused while parsing, before it could exhaust the stack.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > maximumNesting)
            invalid();
        return true;
    });
}

std::unique_ptr<ReportElement> elementFromJson(const Json& json)
{
    static constexpr std::array<std::string_view, 1> structural{"class"};
    if (!json.is_object())
        invalid();
    // The class name must be a registered one; an unknown class refuses the element rather than
    // dropping it.
    const ElementClass* elementClass = findElementClass(requiredString(json, "class"));
    if (!elementClass)
        invalid();
    auto element = elementClass->create();
    PropertyReader(*element, structural).read(json);
    return element;
}

} // namespace internal

namespace {

void readBand(const Json& json, TppReport& report)
{
    static constexpr std::array<std::string_view, 2> structural{"type", "elements"};
    if (!json.is_object())
        invalid();
    const std::string& type = requiredString(json, "type");
    const auto kinds = enumNames(BandKind{});
    // Band types match ignoring case, and the position of the matched name in enumNames is taken
    // as the BandKind value. A second band of a kind already added is refused.
    const auto kind = std::ranges::find_if(kinds, [&](std::string_view k) { return sameTextIgnoringCase(k, type); });
    if (kind == kinds.end() || report.band(static_cast<BandKind>(kind - kinds.begin())))
        invalid();
    // The band is added before its properties and elements are read, so its elements go to the
    // band just made.
    Band& band = report.addBand(static_cast<BandKind>(kind - kinds.begin()));
    PropertyReader(band, structural).read(json);
    if (const Json* elements = optionalArray(json, "elements"))
        for (const Json& element : *elements)
            readElement(element, report, band.kind());
}

TppReport readReport(std::string_view text)
{
    static constexpr std::array<std::string_view, 3> structural{"format", "version", "bands"};
    const Json root = internal::parseJson(text);
    if (!root.is_object() || requiredString(root, "format") != internal::templateFormat)
        invalid();
    const auto version = root.find("version");
    // Only an integer equal to templateVersion passes, so 1.0 or "1" is refused as well as any
    // other version.
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != internal::templateVersion)
        invalid();
    TppReport report;
    // Bands are cleared so that only the bands the file lists exist, and readBand's duplicate
    // check starts from none.
    report.removeAllBands();
    PropertyReader(report, structural).read(root);
    if (const Json* bands = optionalArray(root, "bands"))
        for (const Json& band : *bands)
            readBand(band, report);
    return report;
}

} // namespace

TppReport readTemplateText(std::string_view text)
{
    try {
        return readReport(text);
    } catch (const nlohmann::json::exception&) {
        throw EInvalidTemplateError();
    }
}

} // namespace kestrova::report
