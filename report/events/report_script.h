#pragma once

#include "report/model/report_definition.h"
#include "report/pipeline/db_pipeline.h"
#include "report/script/bindings.h"
#include "report/script/errors.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrova::script {
class ScriptModule;
class TraFunctionRegistry;
struct Signature;
} // namespace kestrova::script

namespace kestrova::report {

// The layout's script module, compiled once per loaded layout (never per record). Its procedures see every
// element under its name, the bands under their script names ("DetailBand"), the report as "Report" and the
// pipeline under its user name ("Data") and component name ("ppData"). Event handlers are resolved to their
// procedures once and then run per event. The report and the pipeline must outlive the script, and the
// report must not gain or lose elements or be reloaded while it exists.
class ReportScript {
public:
    using Handler = const script::Signature*;

    // Compiles the report's script with the functions of `registry` (the program's registry when null);
    // raises script::EScriptError naming the line and column. `pipeline` may be null for a report without data.
    ReportScript(TppReport& report, TppDBPipeline* pipeline, const script::TraFunctionRegistry* registry = nullptr);
    ~ReportScript();

    // The procedure an event names, or nullptr for an empty name; raises script::EScriptError
    // "Undeclared identifier: '<name>'" when the module has no such routine.
    Handler handler(std::string_view name) const;
    // Runs a procedure without parameters (OnPrint, BeforePrint, AfterPrint); nothing for nullptr.
    void run(Handler handler);
    // Runs an OnGetText procedure, declared procedure X(var Text: string), on the text about to print.
    void runGetText(Handler handler, std::string& text);

    script::ScriptModule& module() { return *module_; }

private:
    static script::ScriptBindings bind(TppReport& report, TppDBPipeline* pipeline);

    script::ScriptBindings bindings_;
    std::unique_ptr<script::ScriptModule> module_;
};

} // namespace kestrova::report
