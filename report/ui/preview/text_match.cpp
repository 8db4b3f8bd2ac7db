/*
 * Finds where a search text occurs in a code page 874 line and turns one occurrence into a
 * rectangle on its page. findText compares bytes with std::search, folding only A to Z when case
 * is ignored. matchArea converts the bytes before the match, and then the match itself, to
 * Unicode, measures them with the item's page font and scales them by fontScale.
 */
#include "text_match.h"

#include "report/render/page_painter.h"

#include "common/cp874.h"

#include <QFontMetricsF>

#include <algorithm>

namespace kestrova::report::ui {

namespace {

char foldCase(char c)
{
    // Only the ASCII capitals fold; every byte above 127, Thai included, compares unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QString unicodeOf(std::string_view cp874)
{
    return QString::fromStdString(cp874ToUtf8(cp874));
}

} // namespace

std::vector<std::size_t> findText(std::string_view line, std::string_view text, bool caseSensitive)
{
    std::vector<std::size_t> found;
    if (text.empty())
        return found;
    const auto equal = [caseSensitive](char a, char b) { return caseSensitive ? a == b : foldCase(a) == foldCase(b); };
    for (auto at = line.begin();;) {
        at = std::search(at, line.end(), text.begin(), text.end(), equal);
        if (at == line.end())
            return found;
        found.push_back(static_cast<std::size_t>(at - line.begin()));
        // Skipping the whole match keeps results apart: in "aaaa" the text "aa" is found at 0 and
        // 2, never at 1.
        at += static_cast<std::ptrdiff_t>(text.size());
    }
}

QRectF matchArea(const TextItem& item, std::size_t from, std::size_t length)
{
    if (item.angle != 0)
        return item.box;
    const QFontMetricsF metrics(pageFont(item.font));
    const double scale = fontScale(item.font);
    const std::string_view text(item.text);
    // The match starts after the measured advance of the bytes before it, counted from the item's
    // origin; the rectangle keeps the item box's top and height.
    const double start = metrics.horizontalAdvance(unicodeOf(text.substr(0, from))) * scale;
    const double width = metrics.horizontalAdvance(unicodeOf(text.substr(from, length))) * scale;
    return {item.origin.x() + start, item.box.top(), width, item.box.height()};
}

} // namespace kestrova::report::ui
