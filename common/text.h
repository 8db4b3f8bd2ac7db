#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// The text unchanged when it is at least `width` long, otherwise prefixed with `fill` up to `width`.
std::string PadLeft(std::string_view text, char fill, std::size_t width);

// Splits at every comma: no quoting, no trimming; "" gives one empty element, "a," ends with an empty one.
std::vector<std::string> SplitByComma(std::string_view line);
// The same fields as views into the line, in a list the caller reuses: a long import makes no list per line.
void splitByCommaInto(std::string_view line, std::vector<std::string_view>& fields);

// Letters a to z turned into A to Z; every other byte (Thai included) unchanged.
std::string asciiUpper(std::string_view text);

// Equal when equal after asciiUpper: names of sections, keys, fields and functions.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);

// The text without leading and trailing blanks and control characters (bytes up to 32).
std::string_view trimBlanks(std::string_view text);

// The name part of a file name: the text after its last path separator, "\" or ":" as on Windows or "/", the
// separator here; the whole text when it has none, the empty text when it ends with one.
std::string_view ExtractFileName(std::string_view fileName);

} // namespace kestrova
