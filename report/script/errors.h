#pragma once

#include "common/errors.h"

#include <string>

namespace kestrova::script {

// A parse or run-time error of a script; the text names the position: "Line 3, column 7: Undeclared
// identifier: 'Foo'". An error raised by a called function is nested inside (std::rethrow_if_nested gives
// the original, unchanged).
class EScriptError : public KestrovaError {
public:
    EScriptError(int line, int column, const std::string& message);

    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& message() const { return message_; }

private:
    int line_;
    int column_;
    std::string message_;
};

} // namespace kestrova::script
