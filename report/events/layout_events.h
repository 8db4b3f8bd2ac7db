#pragma once

#include "report/model/property.h"
#include "report/model/report_definition.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::script {
class TraFunctionRegistry;
}

namespace kestrova::report {

class TppDBPipeline;

// An event of the report, a band or an element: the property that names its handler procedure, and the
// parameter list that procedure declares ("" or "(var Text: string)").
struct LayoutEvent {
    std::string_view property;
    std::string_view parameters;
};

// The events the object has, in a fixed order (BeforePrint, AfterPrint, OnPrint, OnGetText).
std::vector<LayoutEvent> eventsOf(const PropertyObject& object);

// The name of the object as scripts know it: "Report", a band's script name, an element's name.
std::string scriptNameOf(const TppReport& report, const PropertyObject& object);

// The name a new handler gets ("Label1OnGetText") and its empty procedure, ready to append to the script.
std::string newHandlerName(std::string_view objectName, const LayoutEvent& event);
std::string newHandlerSource(std::string_view handlerName, const LayoutEvent& event);

// Compiles the layout's script as a preview or save would run it and resolves the handler of every event
// that names one; raises script::EScriptError with the line and column. `pipeline` may be null.
void checkReportScript(TppReport& report, TppDBPipeline* pipeline,
                       const script::TraFunctionRegistry* registry = nullptr);

} // namespace kestrova::report
