/*
 * Registers the eight report functions with a script registry for as long as one object lives, and
 * unregisters them by the same names when that object is destroyed.
 */
#include "registration.h"

#include "report_functions.h"

#include <array>
#include <string_view>
#include <utility>

namespace kestrova {

namespace {

using script::TraFunctionClass;

// One static table serves both the constructor and the destructor, so the names removed are
// exactly the names added.
const std::array<std::pair<std::string_view, TraFunctionClass>, 8>& reportFunctions()
{
    static const std::array<std::pair<std::string_view, TraFunctionClass>, 8> functions = {{
        {"GetNumText", TraFunctionClass::of<TGetNumTextFunction>()},
        {"FormatDateEx", TraFunctionClass::of<TFormatDateExFunction>()},
        {"FRound", TraFunctionClass::of<TFRoundFunction>()},
        {"MinutesBetween", TraFunctionClass::of<TMinutesBetweenFunction>()},
        {"FormatTaxBranch", TraFunctionClass::of<TFormatTaxBranchFunction>()},
        {"WrapText", TraFunctionClass::of<TWrapTextFunction>()},
        {"GetQRCodeImage", TraFunctionClass::of<TGetQRCodeImageFunction>()},
        {"GetQRCodeImageEx", TraFunctionClass::of<TGetQRCodeImageExFunction>()},
    }};
    return functions;
}

} // namespace

// The registry is held by reference and must outlive this object, because the destructor uses it.
ReportFunctionRegistration::ReportFunctionRegistration(script::TraFunctionRegistry& registry) : registry_(registry)
{
    for (const auto& [name, functionClass] : reportFunctions())
        registry_.RegisterFunction(name, functionClass);
}

ReportFunctionRegistration::~ReportFunctionRegistration()
{
    for (const auto& [name, functionClass] : reportFunctions())
        registry_.UnRegisterFunction(name);
}

} // namespace kestrova
