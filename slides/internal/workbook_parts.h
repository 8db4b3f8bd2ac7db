#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace kestrova::internal {

// The fixed parts of a workbook of one sheet, in UTF-8, each with its XML declaration.
std::string_view contentTypesPart();                   // [Content_Types].xml
std::string_view packageRelationshipsPart();           // _rels/.rels
std::string_view workbookRelationshipsPart();          // xl/_rels/workbook.xml.rels
std::string_view stylesPart();                         // xl/styles.xml: format 0 plain, format 1 bold
std::string_view themePart();                          // xl/theme/theme1.xml
std::string appPart(std::string_view sheetTitle);      // docProps/app.xml
std::string workbookPart(std::string_view sheetTitle); // xl/workbook.xml
std::string corePart(std::time_t created);             // docProps/core.xml

// The text with &, <, > and " written as XML entities, for attribute values and element text alike.
std::string escapeXml(std::string_view text);

} // namespace kestrova::internal
