#pragma once

#include "common/errors.h"

#include <string_view>

namespace kestrova::report {

// An element name that is not an identifier or is taken already.
class EComponentError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
    static EComponentError invalidName(std::string_view name);
    static EComponentError duplicateName(std::string_view name);
};

} // namespace kestrova::report
