/*
 * Groups registry entries into toolbox categories, and builds the text a function inserts from its
 * parsed signature.
 */
#include "toolbox_catalog.h"

#include "report/script/errors.h"
#include "report/script/signature.h"

#include <algorithm>

namespace kestrova::report::ui {

std::vector<ToolboxCategory> toolboxCategories(const script::TraFunctionRegistry& registry)
{
    std::vector<ToolboxCategory> categories;
    // Each category is found by linear search, so groups keep first-seen order; entries are moved
    // out of the list the registry returned.
    for (script::FunctionEntry& entry : registry.toolboxEntries()) {
        auto category = std::find_if(categories.begin(), categories.end(),
                                     [&](const ToolboxCategory& c) { return c.name == entry.category; });
        if (category == categories.end())
            category = categories.insert(categories.end(), ToolboxCategory{entry.category, {}});
        category->functions.push_back(std::move(entry));
    }
    return categories;
}

std::string callText(const script::FunctionEntry& function)
{
    script::Signature signature;
    try {
        signature = script::parseSignature(function.signature);
    } catch (const script::EScriptError&) {
        // A function the engine cannot learn is still listed; compiling a call of it reports why.
        return function.name;
    }
    // A function without parameters inserts its bare name, without parentheses.
    if (signature.parameters.empty())
        return function.name;
    std::string text = function.name + "(";
    // Parameters are joined with ", ", so parameters Lang and number give "GetNumText(Lang,
    // number)".
    for (std::size_t i = 0; i < signature.parameters.size(); ++i)
        text += (i ? ", " : "") + signature.parameters[i].name;
    return text + ")";
}

} // namespace kestrova::report::ui
