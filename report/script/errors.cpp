/*
 * Composes the positioned text for the base error and keeps the line, the column and the bare
 * message for separate access.
 */
#include "errors.h"

namespace kestrova::script {

EScriptError::EScriptError(int line, int column, const std::string& message)
    : KestrovaError("Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
      line_(line), column_(column), message_(message)
{
}

} // namespace kestrova::script
