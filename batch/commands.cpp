#include "commands.h"

#include <array>

namespace kestrova::batch {

std::span<const Command> commands()
{
    static const std::array table = {
        Command{"ids", "ids --start TEXT --inc N --count N [-o FILE]",
                "Generates a run of slide IDs as the Generate button does and writes the text list\n"
                "(ID, check digits, CR LF per record) to FILE or to standard output.",
                runIds},
    };
    return table;
}

} // namespace kestrova::batch
