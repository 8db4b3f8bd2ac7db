/*
 * Looks a field up by name in fieldInfos, in table order and ignoring case; an unknown name gives
 * nullopt.
 */
#include "slide_record.h"

#include "common/text.h"

namespace kestrova {

std::optional<Field> fieldByName(std::string_view name)
{
    for (std::size_t i = 0; i < fieldCount; ++i)
        if (sameTextIgnoringCase(fieldInfos[i].name, name))
            return static_cast<Field>(i);
    return std::nullopt;
}

} // namespace kestrova
