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
class EInvalidTemplateError : public KestrovaError {
public:
    EInvalidTemplateError() : KestrovaError("Invalid Template Format") {}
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
