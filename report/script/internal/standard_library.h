#pragma once

#include "function_registry.h"

namespace kestrova::script::internal {

// The functions a layout author expects, by category, each in its own file.
void registerStringFunctions(TraFunctionRegistry& registry);
void registerMathFunctions(TraFunctionRegistry& registry);
void registerDateTimeFunctions(TraFunctionRegistry& registry);

inline void registerStandardLibrary(TraFunctionRegistry& registry)
{
    registerStringFunctions(registry);
    registerMathFunctions(registry);
    registerDateTimeFunctions(registry);
}

} // namespace kestrova::script::internal
