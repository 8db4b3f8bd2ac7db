/*
 * Byte-level text helpers for padding, comma splitting, ASCII case folding, trimming and taking
 * file names. Case folding and blank tests compare byte values directly rather than going through
 * the locale, so bytes of multi-byte characters pass through unchanged.
 */
#include "text.h"

#include <algorithm>

namespace kestrova {

std::string PadLeft(std::string_view text, char fill, std::size_t width)
{
    if (text.size() >= width)
        return std::string(text);
    std::string padded(width - text.size(), fill);
    padded += text;
    return padded;
}

std::vector<std::string> SplitByComma(std::string_view line)
{
    std::vector<std::string_view> views;
    splitByCommaInto(line, views);
    // Copies each view into an owned string.
    return {views.begin(), views.end()};
}

void splitByCommaInto(std::string_view line, std::vector<std::string_view>& fields)
{
    // The views point into `line`, so they stay valid only while the caller's text does. Earlier
    // fields are cleared first, so "a,,b" leaves exactly "a", "", "b".
    fields.clear();
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
}

namespace {
char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string asciiUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperAscii);
    return upper;
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal also returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

std::string_view trimBlanks(std::string_view text)
{
    // The unsigned cast keeps bytes 128 and above, as in UTF-8 text, from counting as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view ExtractFileName(std::string_view fileName)
{
    // "C:\dir\a.txt" gives "a.txt" and "dir/" gives "".
    const std::size_t separator = fileName.find_last_of("\\:/");
    return separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
}

} // namespace kestrova
