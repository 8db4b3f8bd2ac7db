#pragma once

#include "errors.h"
#include "lexer.h"
#include "value.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace kestrova::script::internal {

// The state of one module while it runs: its global variables and the counters that stop an endless loop
// and an endless recursion.
struct Runtime {
    std::vector<Value> globals;
    std::uint64_t stepLimit = 0;
    std::uint64_t steps = 0;
    int callDepth = 0;
    std::uintptr_t stackBase = 0; // the machine stack where the engine's call began
};

// How deep script routines may call each other, and how much machine stack a call from the engine may use:
// far beyond any layout script, and well within the 8 MB of the user-interface thread even when every level
// nests statements and expressions as deeply as the parser allows.
inline constexpr int maxCallDepth = 256;
inline constexpr std::uintptr_t stackBudget = std::uintptr_t{3} << 20;

inline std::uintptr_t stackPosition()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// The running routine: the module's runtime and the routine's own slots (parameters, result, locals).
struct Frame {
    Runtime& runtime;
    Value* locals;

    void step(const Position& pos)
    {
        if (++runtime.steps > runtime.stepLimit)
            throw EScriptError(pos.line, pos.column,
                               "The script was stopped after " + std::to_string(runtime.stepLimit) +
                                   " steps; does it loop endlessly?");
    }
};

[[noreturn]] inline void runtimeError(const Position& pos, const std::string& message)
{
    throw EScriptError(pos.line, pos.column, message);
}

// Runs `work`; an error that is not yet a script error gets the position, the original nested inside.
template <class Work> decltype(auto) atPosition(const Position& pos, Work&& work)
{
    try {
        return work();
    } catch (const EScriptError&) {
        throw;
    } catch (const std::exception& error) {
        std::throw_with_nested(EScriptError(pos.line, pos.column, error.what()));
    }
}

} // namespace kestrova::script::internal
