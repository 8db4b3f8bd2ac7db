#include "computations.h"

namespace kestrova {

std::string FormatTaxBranch(std::string_view /*custype*/, std::int32_t /*taxBranchNo*/)
{
    return {};
}

} // namespace kestrova
