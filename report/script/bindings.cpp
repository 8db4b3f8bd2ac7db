/*
 * Looks up bound names by a linear scan that ignores case, so when a name was bound twice the
 * earlier binding wins.
 */
#include "bindings.h"

#include "common/text.h"

namespace kestrova::script {

bool ScriptObject::inheritsFrom(std::string_view name) const
{
    // Only the object's own class name and TObject match; no other ancestors are recognised.
    return sameTextIgnoringCase(name, className()) || sameTextIgnoringCase(name, "TObject");
}

ScriptObject* ScriptBindings::findObject(std::string_view name) const
{
    for (const auto& [bound, object] : objects_)
        if (sameTextIgnoringCase(bound, name))
            return object;
    return nullptr;
}

ScriptPipeline* ScriptBindings::findPipeline(std::string_view name) const
{
    for (const auto& [bound, pipeline] : pipelines_)
        if (sameTextIgnoringCase(bound, name))
            return pipeline;
    return nullptr;
}

} // namespace kestrova::script
