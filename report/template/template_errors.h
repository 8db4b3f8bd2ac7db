#pragma once

#include "common/errors.h"

#include <string>

namespace kestrova::report {

// "File not found: <path>": the template file to load does not exist.
class ETemplateLoadError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// "Invalid Template Format": the file is not a template of ours, or a damaged one.
// A text in a template (a caption, a memo line, a script) holds at most this many bytes of UTF-8: more than any
// label shows, and a bound on what a damaged or hostile file can make the program lay out.
inline constexpr std::size_t maxTemplateText = std::size_t{1} << 20;

class EInvalidTemplateError : public KestrovaError {
public:
    EInvalidTemplateError() : KestrovaError("Invalid Template Format") {}
    // The same error with what is wrong after it: "Invalid Template Format: <detail>".
    explicit EInvalidTemplateError(const std::string& detail) : KestrovaError("Invalid Template Format: " + detail) {}
};

// "File is read-only.": the template file to save is read-only.
class ETemplateSaveError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// "Cannot create file %s": the file cannot be created or replaced (also for an empty name).
class EFCreateError : public KestrovaError {
public:
    explicit EFCreateError(const std::string& fileName) : KestrovaError("Cannot create file " + fileName) {}
};

} // namespace kestrova::report
