/*
 * Keeps the process-wide list of script-callable functions as name and class pairs behind one
 * mutex, in registration order. Lookups and replacements compare names without regard to case.
 * Listings create a throwaway instance of each class to ask for its category, signature and
 * toolbox flag.
 */
#include "function_registry.h"

#include "common/text.h"
#include "internal/standard_library.h"

#include <algorithm>

namespace kestrova::script {

TraFunctionRegistry& TraFunctionRegistry::instance()
{
    // A local subclass lets the standard library be registered inside the static's constructor,
    // which C++ runs once, thread-safely, on the first call.
    struct WithStandardLibrary : TraFunctionRegistry {
        WithStandardLibrary() { internal::registerStandardLibrary(*this); }
    };
    static WithStandardLibrary registry;
    return registry;
}

void TraFunctionRegistry::RegisterFunction(std::string_view name, TraFunctionClass functionClass)
{
    const std::lock_guard lock(mutex_);
    const auto existing = std::find_if(functions_.begin(), functions_.end(),
                                       [&](const auto& entry) { return sameTextIgnoringCase(entry.first, name); });
    // A replacement keeps the entry's position and its first spelling of the name.
    if (existing != functions_.end())
        existing->second = functionClass;
    else
        functions_.emplace_back(std::string(name), functionClass);
}

void TraFunctionRegistry::UnRegisterFunction(std::string_view name)
{
    const std::lock_guard lock(mutex_);
    // Removes every entry whose name matches, in any case.
    std::erase_if(functions_, [&](const auto& entry) { return sameTextIgnoringCase(entry.first, name); });
}

std::optional<TraFunctionClass> TraFunctionRegistry::find(std::string_view name) const
{
    const std::lock_guard lock(mutex_);
    for (const auto& [registered, functionClass] : functions_)
        if (sameTextIgnoringCase(registered, name))
            return functionClass;
    return std::nullopt;
}

std::vector<FunctionEntry> TraFunctionRegistry::entries() const
{
    return entriesWhere(false);
}

std::vector<FunctionEntry> TraFunctionRegistry::toolboxEntries() const
{
    return entriesWhere(true);
}

std::vector<FunctionEntry> TraFunctionRegistry::entriesWhere(bool toolboxOnly) const
{
    const std::lock_guard lock(mutex_);
    std::vector<FunctionEntry> listed;
    for (const auto& [name, functionClass] : functions_) {
        // The class-level answers come from an instance, as the engine asks them.
        const std::unique_ptr<TraSystemFunction> function = functionClass.create();
        if (!toolboxOnly || function->ShowInCodeToolbox())
            listed.push_back({name, function->Category(), function->GetSignature(), functionClass});
    }
    return listed;
}

} // namespace kestrova::script
