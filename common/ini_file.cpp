/*
 * Each call reads the whole file, splits it into lines that keep their own endings, and locates
 * the section and key by case-insensitive name. Reading then returns the value; writing rebuilds
 * the full text with only the key's line replaced or one line added, then writes it back. The line
 * views point into the content string, which must outlive them.
 */
#include "ini_file.h"

#include "errors.h"
#include "files.h"
#include "text.h"

#include <optional>
#include <vector>

namespace kestrova {

namespace {

constexpr std::size_t maximumValueLength = 2047;

struct IniLine {
    std::string_view text;   // without its line end
    std::string_view ending; // "\r\n", "\n" or "" for a last line without one
};

std::vector<IniLine> splitLines(std::string_view content)
{
    std::vector<IniLine> lines;
    // The CR belongs to the ending only before an LF: "a\r\nb" gives {"a", "\r\n"} and {"b", ""},
    // while a lone CR at the very end stays in the text.
    while (!content.empty()) {
        const std::size_t lf = content.find('\n');
        std::string_view line = content.substr(0, lf);
        std::size_t endingLength = lf == std::string_view::npos ? 0 : 1;
        if (!line.empty() && line.back() == '\r' && endingLength == 1) {
            line.remove_suffix(1);
            endingLength = 2;
        }
        lines.push_back({line, content.substr(line.size(), endingLength)});
        content.remove_prefix(std::min(content.size(), line.size() + endingLength));
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    // A header without ']' takes the rest of the line as the name: "[abc" gives "abc"; close - 1
    // because the name starts at index 1.
    return trimBlanks(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> keyValue(std::string_view line)
{
    // Only the first '=' splits, so a value may itself contain '='.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyValue{trimBlanks(line.substr(0, equals)), trimBlanks(line.substr(equals + 1))};
}

std::string unquoted(std::string_view value)
{
    // Quotes are removed only when both ends carry the same one; the 2047 cut applies after that.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, maximumValueLength));
}

// Where a key lives in the file, as line indexes.
struct KeyLocation {
    std::optional<std::size_t> section; // the section's header line
    std::optional<std::size_t> key;     // the key's line
    std::size_t lastContentLine = 0;    // the section's last non-blank line, where a new key goes after
};

KeyLocation locate(const std::vector<IniLine>& lines, std::string_view section, std::string_view key)
{
    KeyLocation found;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i].text)) {
            if (found.section)
                break; // the first section of that name is the one that counts
            inSection = sameTextIgnoringCase(*name, section);
            if (inSection)
                found.section = found.lastContentLine = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimBlanks(lines[i].text).empty())
            found.lastContentLine = i;
        const auto entry = keyValue(lines[i].text);
        if (entry && !found.key && sameTextIgnoringCase(entry->key, key))
            found.key = i;
    }
    return found;
}

std::string readContentOrEmpty(const std::string& fileName)
{
    try {
        return readWholeFile(fileName);
    } catch (const EInOutError&) {
        return {};
    }
}

} // namespace

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    const std::string content = readContentOrEmpty(fileName_);
    const auto lines = splitLines(content);
    const KeyLocation location = locate(lines, section, key);
    if (!location.key)
        return std::string(defaultValue);
    // keyValue cannot fail here, since locate records only lines it parsed as key=value.
    return unquoted(keyValue(lines[*location.key].text)->value);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string content = readContentOrEmpty(fileName_);
    const auto lines = splitLines(content);
    // A first line ending in bare LF makes new lines use LF; otherwise, an empty file or a single
    // unterminated line included, they use CR LF.
    const std::string_view newline = !lines.empty() && lines.front().ending == "\n" ? "\n" : "\r\n";
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const KeyLocation location = locate(lines, section, key);

    std::string updated;
    updated.reserve(content.size() + keyLine.size() + section.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool replaced = location.key == i;
        updated += replaced ? std::string_view(keyLine) : lines[i].text;
        // A last line without an ending gets one, so that any appended text starts on its own
        // line.
        updated += lines[i].ending.empty() ? newline : lines[i].ending;
        // The new key follows the section's last non-blank line, leaving blank lines that trail
        // the section after it.
        if (!location.key && location.section && location.lastContentLine == i)
            updated.append(keyLine).append(newline);
    }
    if (!location.section)
        updated.append("[").append(section).append("]").append(newline).append(keyLine).append(newline);

    try {
        // Checked first because replacing by rename depends on the directory's permission, not on
        // the file's own.
        if (isReadOnlyFile(fileName_))
            throw EInOutError("File is read-only.");
        writeFileAtomically(fileName_, updated);
    } catch (const EInOutError&) {
        // Every write failure, the read-only case included, becomes this one message, and the
        // cause's text is dropped.
        throw EIniFileException("Unable to write to " + fileName_);
    }
}

} // namespace kestrova
