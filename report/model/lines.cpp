/*
 * Splits a text into lines at LF and joins lines back with a chosen separator.
 */
#include "internal/lines.h"

namespace kestrova::report::internal {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (;;) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // A text ending in LF still adds a last, empty line, so "a\nb\n" splits into "a", "b" and
        // "".
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

// An empty list gives an empty string. The separator goes only between lines, never after the
// last.
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += separator;
        text += lines[i];
    }
    return text;
}

} // namespace kestrova::report::internal
