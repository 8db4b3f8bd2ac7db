/*
 * Writes a TppReport as template file text, the counterpart of the reader: report properties at
 * the root, then a bands array. writeProperties serves the report, its bands and its elements
 * alike, nesting dotted names into objects. Keys keep insertion order and properties are visited
 * in their described order, so the same definition gives the same text.
 */
#include "internal/element_json.h"
#include "report_template.h"

namespace kestrova::report {

using internal::Json;

namespace {

// The object at `path` below `root`, made when missing.
Json& objectAt(Json& root, const std::vector<std::string>& path, std::size_t depth)
{
    // Indexing a missing key makes it, and a null node becomes an object when indexed, so the path
    // is created as it is walked.
    Json* node = &root;
    for (std::size_t i = 0; i < depth; ++i)
        node = &(*node)[path[i]];
    return *node;
}

void put(Json& object, const std::vector<std::string>& path, Json value)
{
    // For the path Font, Size this sets object["Font"]["Size"], so properties that share a group
    // land in one nested object.
    objectAt(object, path, path.size() - 1)[path.back()] = std::move(value);
}

// The stored properties that differ from their defaults, then the fields this version did not know.
void writeProperties(Json& object, const PropertyObject& source)
{
    for (const PropertyInfo& info : source.properties()) {
        if (!info.stored)
            continue;
        const PropertyValue value = info.get(source);
        if (value != info.defaultValue)
            put(object, internal::splitPath(info.name), internal::toJson(info, value));
    }
    for (const UnknownField& field : source.unknownFields())
        put(object, field.path, Json::parse(field.json));
}

Json bandJson(const Band& band)
{
    Json json = Json::object();
    json["type"] = enumName(band.kind());
    writeProperties(json, band);
    if (!band.elements().empty()) {
        Json& elements = json["elements"] = Json::array();
        for (const auto& element : band.elements())
            elements.push_back(internal::elementJson(*element));
    }
    return json;
}

} // namespace

namespace internal {

Json elementJson(const ReportElement& element)
{
    Json json = Json::object();
    json["class"] = element.className();
    writeProperties(json, element);
    return json;
}

} // namespace internal

std::string writeTemplateText(const TppReport& report)
{
    Json root = Json::object();
    root["format"] = internal::templateFormat;
    root["version"] = internal::templateVersion;
    writeProperties(root, report);
    Json& bands = root["bands"] = Json::array();
    for (const auto& band : report.bands())
        bands.push_back(bandJson(*band));
    return root.dump(2) + "\n";
}

} // namespace kestrova::report
