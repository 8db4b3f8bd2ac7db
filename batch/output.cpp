#include "output.h"

#include "slides/slides.h"

#include <cstdio>

namespace kestrova::batch {

void writeTextListTo(QData& table, const std::optional<std::string>& fileName)
{
    if (fileName)
        ExportTextList(table, *fileName);
    else
        WriteTextList(table, stdout, "standard output");
}

} // namespace kestrova::batch
