/*
 * Builds the two messages TppReport::renameElement raises; only the invalid-name text quotes the
 * name.
 */
#include "report_errors.h"

#include <string>

namespace kestrova::report {

EComponentError EComponentError::invalidName(std::string_view name)
{
    return EComponentError("'" + std::string(name) + "' is not a valid component name.");
}

EComponentError EComponentError::duplicateName(std::string_view name)
{
    return EComponentError("A component named " + std::string(name) + " already exists.");
}

} // namespace kestrova::report
