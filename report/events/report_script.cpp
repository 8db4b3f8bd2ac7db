/*
 * Builds and runs a report's compiled script. The constructor first collects bindings for the
 * report, its bands, their elements and the pipeline, then compiles the module against them.
 * handler turns an event's procedure name into a routine once, and run and runGetText call that
 * routine for each event. bindings_ is declared before module_, so it is filled before the module
 * is built from it.
 */
#include "report_script.h"

#include "report/script/script.h"

namespace kestrova::report {

ReportScript::ReportScript(TppReport& report, TppDBPipeline* pipeline, const script::TraFunctionRegistry* registry)
    : bindings_(bind(report, pipeline)),
      module_(std::make_unique<script::ScriptModule>(report.script(), bindings_,
                                                     registry ? *registry : script::TraFunctionRegistry::instance()))
{
}

ReportScript::~ReportScript() = default;

script::ScriptBindings ReportScript::bind(TppReport& report, TppDBPipeline* pipeline)
{
    script::ScriptBindings bindings;
    bindings.addObject("Report", report);
    for (const auto& band : report.bands()) {
        bindings.addObject(band->scriptName(), *band);
        for (const auto& element : band->elements())
            bindings.addObject(element->name(), *element);
    }
    // Both names are bound to the same pipeline, so a script may use either its user name or its
    // component name.
    if (pipeline) {
        bindings.addPipeline(pipeline->userName(), *pipeline);
        bindings.addPipeline(pipeline->name(), *pipeline);
    }
    return bindings;
}

ReportScript::Handler ReportScript::handler(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    if (const script::Signature* routine = module_->findRoutine(name))
        return routine;
    throw script::EScriptError(1, 1, "Undeclared identifier: '" + std::string(name) + "'");
}

void ReportScript::run(Handler handler)
{
    if (handler)
        module_->call(*handler);
}

void ReportScript::runGetText(Handler handler, std::string& text)
{
    if (!handler)
        return;
    // The text goes in as a one-element argument span; the procedure's var parameter may change
    // it, and the value read back replaces the caller's text.
    script::Value argument(text);
    module_->call(*handler, std::span(&argument, 1));
    text = argument.asString();
}

} // namespace kestrova::report
