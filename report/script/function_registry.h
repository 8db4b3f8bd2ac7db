#pragma once

#include "system_function.h"

#include <concepts>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kestrova::script {

// A registered class: creates instances of one TraSystemFunction class (the virtual constructor).
class TraFunctionClass {
public:
    template <std::derived_from<TraSystemFunction> T> static TraFunctionClass of()
    {
        return TraFunctionClass(typeid(T),
                                []() -> std::unique_ptr<TraSystemFunction> { return std::make_unique<T>(); });
    }

    std::unique_ptr<TraSystemFunction> create() const { return factory_(); }
    const std::type_info& type() const { return *type_; }
    bool operator==(const TraFunctionClass& other) const { return *type_ == *other.type_; }

private:
    using Factory = std::unique_ptr<TraSystemFunction> (*)();
    TraFunctionClass(const std::type_info& type, Factory factory) : type_(&type), factory_(factory) {}

    const std::type_info* type_;
    Factory factory_;
};

// One registered function as the code toolbox lists it.
struct FunctionEntry {
    std::string name;
    std::string category;
    std::string signature;
    TraFunctionClass functionClass;
};

// The functions scripts can call, by name (matched without regard to case). The process-wide instance
// starts with the standard library of string, math and date-time functions.
class TraFunctionRegistry {
public:
    // An empty registry (tests); the program uses instance().
    TraFunctionRegistry() = default;
    static TraFunctionRegistry& instance();

    // A name already present gets the new class in place of the old one.
    void RegisterFunction(std::string_view name, TraFunctionClass functionClass);
    // A name that is not present is ignored.
    void UnRegisterFunction(std::string_view name);

    std::optional<TraFunctionClass> find(std::string_view name) const;
    // Every function in the order of registration, with its category and signature text.
    std::vector<FunctionEntry> entries() const;
    // The functions the code toolbox lists, in the order of registration.
    std::vector<FunctionEntry> toolboxEntries() const;

private:
    std::vector<FunctionEntry> entriesWhere(bool toolboxOnly) const;

    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, TraFunctionClass>> functions_;
};

} // namespace kestrova::script
