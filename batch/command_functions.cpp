#include "arguments.h"
#include "commands.h"

#include "report/script/function_registry.h"

#include <iostream>

namespace kestrova::batch {

// The registry as the code toolbox knows it: the standard library and the report functions.
int runFunctions(const std::vector<std::string>& words)
{
    if (!words.empty())
        throw UsageError("functions takes no arguments");
    for (const script::FunctionEntry& entry : script::TraFunctionRegistry::instance().entries())
        std::cout << entry.name << '\t' << entry.category << '\t' << entry.signature << '\n';
    return 0;
}

} // namespace kestrova::batch
