/*
 * Lists the layout events an object can carry, with the script names and handler skeletons the
 * designer generates for them. checkReportScript walks the report, each band and each element, and
 * passes every event property value to one ReportScript's handler lookup.
 */
#include "layout_events.h"

#include "report/model/band.h"
#include "report_script.h"

#include <array>

namespace kestrova::report {

namespace {

// Each event has a property name and the parameter list written into a new handler. Only OnGetText
// takes a parameter.
constexpr std::array<LayoutEvent, 4> allEvents{{
    {"BeforePrint", ""},
    {"AfterPrint", ""},
    {"OnPrint", ""},
    {"OnGetText", "(var Text: string)"},
}};

void resolveHandlers(const ReportScript& script, const PropertyObject& object)
{
    for (const LayoutEvent& event : eventsOf(object))
        script.handler(std::get<std::string>(object.propertyValue(event.property)));
}

} // namespace

std::vector<LayoutEvent> eventsOf(const PropertyObject& object)
{
    std::vector<LayoutEvent> events;
    // Only events in the object's property list are kept, in table order.
    for (const LayoutEvent& event : allEvents) {
        if (object.properties().find(event.property))
            events.push_back(event);
    }
    return events;
}

std::string scriptNameOf(const TppReport& report, const PropertyObject& object)
{
    if (&object == &report)
        return "Report";
    if (const auto* band = dynamic_cast<const Band*>(&object))
        return band->scriptName();
    if (const auto* element = dynamic_cast<const ReportElement*>(&object))
        return element->name();
    // Objects that are not the report, a band or an element get an empty name.
    return {};
}

std::string newHandlerName(std::string_view objectName, const LayoutEvent& event)
{
    // For example, "Label1" and OnGetText give "Label1OnGetText".
    return std::string(objectName) + std::string(event.property);
}

std::string newHandlerSource(std::string_view handlerName, const LayoutEvent& event)
{
    // For example, "Label1OnGetText" gives a procedure header with "(var Text: string)", then an
    // empty begin … end block.
    return "procedure " + std::string(handlerName) + std::string(event.parameters) + ";\nbegin\n\nend;\n";
}

void checkReportScript(TppReport& report, TppDBPipeline* pipeline, const script::TraFunctionRegistry* registry)
{
    // A single script is built for the report and reused for every object.
    const ReportScript script(report, pipeline, registry);
    resolveHandlers(script, report);
    for (const auto& band : report.bands()) {
        resolveHandlers(script, *band);
        for (const auto& element : band->elements())
            resolveHandlers(script, *element);
    }
}

} // namespace kestrova::report
