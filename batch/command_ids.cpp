/*
 * Fills an empty table with the ID run given by the required --start, --inc and --count options,
 * then writes its text list to -o or to standard output.
 */
#include "arguments.h"
#include "commands.h"
#include "output.h"

#include "slides/slides.h"

namespace kestrova::batch {

int runIds(const std::vector<std::string>& words)
{
    const Arguments arguments(words, {"--start", "--inc", "--count", "-o"});
    QData table;
    AppendIDRun(table, arguments.tableText("--start"), arguments.integer("--inc"), arguments.integer("--count"));
    writeTextListTo(table, arguments.option("-o"));
    return 0;
}

} // namespace kestrova::batch
