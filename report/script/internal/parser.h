#pragma once

#include "syntax.h"

#include <string_view>

namespace kestrova::script::internal {

// A module: global `var` sections and procedure and function declarations, in any order.
ModuleSyntax parseModule(std::string_view source);

// One expression and nothing after it.
SyntaxExprPtr parseExpression(std::string_view source);

} // namespace kestrova::script::internal
