#include "arguments.h"
#include "commands.h"
#include "output.h"

#include "slides/slides.h"

#include <iostream>

namespace kestrova::batch {

int runImport(const std::vector<std::string>& words)
{
    const Arguments arguments(words, {"--text", "--xlsx"});
    if (arguments.positional().size() != 1)
        throw UsageError("Name exactly one file to import");
    const std::optional<std::string> textFile = arguments.option("--text");
    const std::optional<std::string> workbookFile = arguments.option("--xlsx");

    QData table;
    int status = 0;
    try {
        ImportListFile(table, arguments.positional().front());
    } catch (const KestrovaError& error) {
        // The window would show the error over the list as far as it was read, and that list can still be saved.
        std::cerr << error.what() << "\n";
        status = 1;
    }
    // Neither output may replace the file read.
    const std::span<const std::string> inputs(arguments.positional());
    if (textFile || !workbookFile)
        writeTextListTo(table, textFile, inputs);
    if (workbookFile)
        ExportWorkbook(table, *workbookFile, {}, inputs);
    return status;
}

} // namespace kestrova::batch
