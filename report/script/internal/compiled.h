#pragma once

#include "nodes.h"

#include <memory>
#include <vector>

namespace kestrova::script::detail {

// What binding a module leaves: its routines, its globals' initial values, and the signatures of the
// registered functions its calls refer to.
struct CompiledModule {
    internal::Runtime runtime;
    std::vector<std::unique_ptr<internal::CompiledRoutine>> routines;
    std::vector<std::unique_ptr<Signature>> functionSignatures;
};

struct CompiledExpression {
    internal::Runtime runtime;
    std::vector<std::unique_ptr<Signature>> functionSignatures;
    internal::ExprPtr expression;
};

} // namespace kestrova::script::detail
