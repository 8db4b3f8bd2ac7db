#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::internal {

// The parts of a workbook besides its sheets, in UTF-8, each with its XML declaration. Sheet n (counted from 1)
// is the part xl/worksheets/sheetn.xml with the relationship id rIdn.
std::string contentTypesPart(std::size_t sheetCount);                  // [Content_Types].xml
std::string_view packageRelationshipsPart();                           // _rels/.rels
std::string workbookRelationshipsPart(std::size_t sheetCount);         // xl/_rels/workbook.xml.rels
std::string_view stylesPart();                                         // xl/styles.xml: format 0 plain, format 1 bold
std::string_view themePart();                                          // xl/theme/theme1.xml
std::string appPart(const std::vector<std::string>& sheetTitles);      // docProps/app.xml
std::string workbookPart(const std::vector<std::string>& sheetTitles); // xl/workbook.xml
std::string corePart(std::time_t created);                             // docProps/core.xml

// The text with &, <, > and " written as XML entities, for attribute values and element text alike.
std::string escapeXml(std::string_view text);

} // namespace kestrova::internal
