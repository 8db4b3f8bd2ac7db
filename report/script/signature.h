#pragma once

#include "value.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::script {

struct Parameter {
    std::string name;
    ScriptType type;
    bool byReference = false; // declared `var`: the callee's changes reach the caller's variable
};

// The heading of a procedure or function: a procedure has the result type None.
struct Signature {
    std::string name;
    std::vector<Parameter> parameters;
    ScriptType result;

    bool isFunction() const { return result.kind != TypeKind::None; }
};

// Learns a registered function from its signature text by compiling it followed by "begin end;"; raises
// EScriptError when the text is not one complete procedure or function heading.
Signature parseSignature(std::string_view signatureText);

} // namespace kestrova::script
