/*
 * Picks Thai only for "TH" in any letter case.
 */
#include "computations.h"

#include "common/text.h"

namespace kestrova {

bool SelectsThai(std::string_view lang)
{
    return asciiUpper(lang) == "TH";
}

} // namespace kestrova
