#pragma once

#include "report/script/function_registry.h"

#include <string>
#include <vector>

namespace kestrova::report::ui {

// One group of the code toolbox: a category text and its functions in the order of registration.
struct ToolboxCategory {
    std::string name;
    std::vector<script::FunctionEntry> functions;
};

// The functions the registry lists for the toolbox, grouped by their category text; the groups come in the
// order their first function was registered.
std::vector<ToolboxCategory> toolboxCategories(const script::TraFunctionRegistry& registry);

// The call a double-click or a drop inserts, with the parameter names as placeholders:
// "GetNumText(Lang, number)"; a routine without parameters is its bare name.
std::string callText(const script::FunctionEntry& function);

} // namespace kestrova::report::ui
