#pragma once

#include "script_object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::script {

// The named elements and pipelines a module can see besides its own declarations. The objects belong to
// the report engine and must outlive every module bound to them.
class ScriptBindings {
public:
    void addObject(std::string name, ScriptObject& object) { objects_.emplace_back(std::move(name), &object); }
    void addPipeline(std::string name, ScriptPipeline& pipeline)
    {
        pipelines_.emplace_back(std::move(name), &pipeline);
    }

    // Matched without regard to case; nullptr when the name is not bound.
    ScriptObject* findObject(std::string_view name) const;
    ScriptPipeline* findPipeline(std::string_view name) const;

private:
    std::vector<std::pair<std::string, ScriptObject*>> objects_;
    std::vector<std::pair<std::string, ScriptPipeline*>> pipelines_;
};

} // namespace kestrova::script
