#pragma once

#include "report/script/function_registry.h"

namespace kestrova {

// Registers the eight report functions, in their order, for as long as it lives: a program creates one first
// thing in main(), before any window, and its end unregisters the same names in the same order.
class ReportFunctionRegistration {
public:
    explicit ReportFunctionRegistration(
        script::TraFunctionRegistry& registry = script::TraFunctionRegistry::instance());
    ~ReportFunctionRegistration();
    ReportFunctionRegistration(const ReportFunctionRegistration&) = delete;
    ReportFunctionRegistration& operator=(const ReportFunctionRegistration&) = delete;

private:
    script::TraFunctionRegistry& registry_;
};

} // namespace kestrova
