#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrova {

// Base of every error the system raises on purpose; what() is the exact text the operator sees.
class KestrovaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not read as the number asked for.
class EConvertError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
    static EConvertError invalidInteger(std::string_view text);
    static EConvertError invalidFloat(std::string_view text);
};

// Opening, reading or writing a file failed; the text names the cause ("File not found", ...).
class EInOutError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
    // The error for a failed system call on `path`, from its errno value.
    static EInOutError fromErrno(int errnum, const std::string& path = {});
};

// An index past the end of a list: "List index out of bounds (%d)".
class EListError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
    static EListError indexOutOfBounds(long long index);
};

// The slide table refused an operation in its current state.
class EDatabaseError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// The settings file could not be written: "Unable to write to %s".
class EIniFileException : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// A floating-point operation with no valid result: "Invalid floating point operation".
class EInvalidOp : public KestrovaError {
public:
    EInvalidOp() : KestrovaError("Invalid floating point operation") {}
};

// A character typed or pasted that the Thai code page 874 cannot hold.
class ECodePageError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// A value outside the range an operation accepts (an ID run past its limits, a bad Point).
class ERangeError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

} // namespace kestrova
