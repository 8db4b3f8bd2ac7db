#pragma once

// The layout scripting language: a small Pascal-like language whose modules hold global variables and
// procedures and functions (event handlers). A module is parsed and bound once and then run many times:
// names are resolved to slots, elements' properties to ids and registered functions to their classes
// when the module is built.

#include "bindings.h"
#include "errors.h"
#include "formats.h"
#include "function_registry.h"
#include "keywords.h"
#include "script_object.h"
#include "signature.h"
#include "system_function.h"
#include "value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace kestrova::script {

namespace detail {
struct CompiledModule;
struct CompiledExpression;
} // namespace detail

// An endless loop in a layout ends with an error after this many steps of one call.
inline constexpr std::uint64_t defaultStepLimit = 10'000'000;

class ScriptModule {
public:
    // Parses and binds the source (code page 874 text); raises EScriptError naming the line and column.
    explicit ScriptModule(std::string_view source, const ScriptBindings& bindings = {},
                          const TraFunctionRegistry& registry = TraFunctionRegistry::instance());
    ~ScriptModule();
    ScriptModule(ScriptModule&&) noexcept;
    ScriptModule& operator=(ScriptModule&&) noexcept;

    // The module's procedure or function of that name, or nullptr.
    const Signature* findRoutine(std::string_view name) const;

    // Runs a procedure or function with the arguments (converted to the parameter types); the final values
    // of `var` parameters are written back into `arguments`. Returns the function's value (nothing for a
    // procedure). Global variables keep their values from one call to the next.
    Value call(std::string_view name, std::span<Value> arguments = {});
    Value call(const Signature& routine, std::span<Value> arguments = {});

    void setStepLimit(std::uint64_t steps);

private:
    std::unique_ptr<detail::CompiledModule> module_;
};

// One expression, bound once and evaluated as often as needed.
class ScriptExpression {
public:
    explicit ScriptExpression(std::string_view text, const ScriptBindings& bindings = {},
                              const TraFunctionRegistry& registry = TraFunctionRegistry::instance());
    ~ScriptExpression();
    ScriptExpression(ScriptExpression&&) noexcept;
    ScriptExpression& operator=(ScriptExpression&&) noexcept;

    const ScriptType& type() const;
    Value evaluate();

private:
    std::unique_ptr<detail::CompiledExpression> expression_;
};

} // namespace kestrova::script
