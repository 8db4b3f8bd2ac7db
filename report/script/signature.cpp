/*
 * Parses one procedure or function heading into a Signature by appending an empty body and
 * compiling the result as a module.
 */
#include "signature.h"

#include "errors.h"
#include "internal/parser.h"

namespace kestrova::script {

Signature parseSignature(std::string_view signatureText)
{
    internal::ModuleSyntax module = internal::parseModule(std::string(signatureText) + " begin end;");
    // A global, a local or any statement means the text held more than a bare heading.
    if (module.routines.size() != 1 || !module.globals.empty() || !module.routines[0].locals.empty() ||
        !module.routines[0].body.body.empty())
        throw EScriptError(1, 1, "A signature is one procedure or function heading");
    return std::move(module.routines[0].signature);
}

} // namespace kestrova::script
