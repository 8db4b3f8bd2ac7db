/*
 * Writes the table's text list to the named file, which may not be one of the inputs, or else to
 * standard output.
 */
#include "output.h"

#include "slides/slides.h"

#include <cstdio>

namespace kestrova::batch {

void writeTextListTo(QData& table, const std::optional<std::string>& fileName, std::span<const std::string> inputs)
{
    if (fileName)
        ExportTextList(table, *fileName, {}, inputs);
    else
        WriteTextList(table, stdout, "standard output");
}

} // namespace kestrova::batch
