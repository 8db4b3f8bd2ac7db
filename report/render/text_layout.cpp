/*
 * Turns a text block's string, held as code page 874 bytes, into positioned text items for a page.
 * The string is first trimmed to what the box could show, converted to Unicode and split into
 * paragraphs. Each paragraph is then either word-wrapped with QTextLayout or kept whole, and each
 * resulting line becomes a TextItem placed by alignment and line spacing. FontCache keeps one
 * measured entry per font spec, including the narrowest glyph advance that the trimming estimate
 * relies on. When a placed line runs past the box's width or bottom, every item of the block gets
 * the box as its clip.
 */
#include "internal/text_layout.h"

#include "page_painter.h"

#include "common/cp874.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova::report::internal {

namespace {

// One laid-out line: its text without trailing spaces, and its width in page units, already
// multiplied by the font's scale.
struct Line {
    QString text;
    double advance = 0;
};

// Splits at each '\n' and drops one trailing '\r' per piece, so CRLF text works too. It always
// returns at least one paragraph: "" gives one empty paragraph, and "a\n" gives "a" and "".
std::vector<QString> paragraphsOf(const QString& text)
{
    std::vector<QString> paragraphs;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        QString paragraph = text.mid(start, end < 0 ? -1 : end - start);
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        paragraphs.push_back(std::move(paragraph));
        if (end < 0)
            return paragraphs;
        start = end + 1;
    }
}

// Appends the wrapped lines of one paragraph to lines. QTextLayout measures in the font's own
// units, so the page width is divided by font.scale for breaking and each natural width is
// multiplied back. For example, a width of 100 at scale 0.5 breaks at 200 font units.
void wrap(const QString& paragraph, double width, const FontCache::Entry& font, std::vector<Line>& lines)
{
    QTextLayout layout(paragraph, font.font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width / font.scale);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The space a line broke at stays with it; it does not print.
        QString text = paragraph.mid(line.textStart(), line.textLength());
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        lines.push_back({std::move(text), line.naturalTextWidth() * font.scale});
    }
}

// Thai vowels and tone marks take no width of their own and stack on a consonant, up to three on one.
constexpr double charactersPerAdvance = 4;

// The part of the text that can show in the block, in `kept` when it had to be cut: the lines that fit down the box
// (with word wrap, the characters of those lines in all), each cut at the characters that fit across it.
std::string_view shownPart(std::string_view text, const TextBlock& block, const FontCache::Entry& font,
                           std::string& kept)
{
    // Negative box sizes count as zero. The line count rounds down and adds one, so a partly
    // visible last line is kept. perLine assumes every character is as narrow as the narrowest
    // glyph, with up to charactersPerAdvance of them sharing one advance, plus two as a margin.
    // For example, a box 30 high with spacing 12 gives 2 + 1 = 3 lines, and a width of 40 with
    // narrowest 5 gives 40 / 5 * 4 + 2 = 34 per line.
    const double height = std::max(0.0, block.box.height());
    const auto lines = static_cast<std::size_t>(height / font.lineSpacing()) + 1;
    const auto perLine =
        static_cast<std::size_t>(std::max(0.0, block.box.width()) / font.narrowest * charactersPerAdvance) + 2;
    // Wrapped text may break anywhere, so only the total is bounded; a count past the end makes
    // substr return the rest.
    if (block.wordWrap)
        return text.substr(0, lines * perLine);
    // Short text is returned unchanged, and kept is left untouched.
    if (text.size() <= perLine)
        return text;
    kept.clear();
    // Copies up to lines source lines, each cut to perLine bytes and followed by '\n'. A text that
    // ends in '\n' stops the loop once the remainder is empty.
    for (std::size_t line = 0; line < lines && !text.empty(); ++line) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        kept.append(text.substr(0, std::min(end, perLine)));
        kept += '\n';
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Drops the '\n' added after the last copied line. At least one line was copied, because lines
    // is at least one and text is not empty here.
    kept.pop_back();
    return kept;
}

// Left edge for a line of the given advance. For right and centre alignment, a line wider than the
// box starts left of it.
double alignedLeft(const QRectF& box, double advance, Alignment alignment)
{
    switch (alignment) {
    case Alignment::taLeftJustify: break;
    case Alignment::taRightJustify: return box.right() - advance;
    case Alignment::taCenter: return box.left() + (box.width() - advance) / 2;
    }
    return box.left();
}

} // namespace

// A linear search by FontSpec; on a miss the entry is built, measured and appended.
const FontCache::Entry& FontCache::get(const FontSpec& fontSpec)
{
    for (const Entry& entry : entries_)
        if (entry.fontSpec == fontSpec)
            return entry;
    const QFont font = pageFont(fontSpec);
    Entry& entry = entries_.emplace_back(Entry{fontSpec, font, QFontMetricsF(font), fontScale(fontSpec)});
    // narrowest is the smallest positive advance among the single bytes 0x21 to 0xFF after
    // conversion to Unicode. Bytes that measure zero are skipped, and if none measures above zero
    // it falls back to 1, so the division in shownPart stays finite.
    double narrowest = std::numeric_limits<double>::infinity();
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        const std::string character(1, static_cast<char>(byte));
        if (const double advance = entry.advance(QString::fromStdString(cp874ToUtf8(character))); advance > 0)
            narrowest = std::min(narrowest, advance);
    }
    entry.narrowest = std::isfinite(narrowest) ? narrowest : 1;
    return entry;
}

void layOutText(std::string_view whole, const TextBlock& block, FontCache& fonts, std::vector<DisplayItem>& items)
{
    // An empty string adds no items.
    if (whole.empty())
        return;
    const FontCache::Entry& font = fonts.get(block.font);
    std::string kept;
    const std::string_view text = shownPart(whole, block, font, kept);
    std::vector<Line> lines;
    // Only the trimmed part is converted to Unicode and laid out.
    for (QString& paragraph : paragraphsOf(QString::fromStdString(cp874ToUtf8(text)))) {
        if (block.wordWrap)
            wrap(paragraph, block.box.width(), font, lines);
        else
            lines.push_back({paragraph, font.advance(paragraph)});
    }

    const double ascent = font.ascent();
    const double height = font.height();
    const double spacing = font.lineSpacing();
    // The usual one-line text keeps its bytes as they are, without a round trip through Unicode.
    const bool singleLine =
        lines.size() == 1 && text.find_first_of("\r\n") == std::string_view::npos && !block.wordWrap;
    // Index of this block's first item, so the clip pass below touches only the items added here.
    const auto firstItem = items.size();
    bool overflows = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double top = block.box.top() + static_cast<double>(i) * spacing;
        // The first line is always placed, even in a box too short for it; each later line stops
        // the loop once its top reaches the bottom.
        if (i > 0 && top >= block.box.bottom())
            break;
        const Line& line = lines[i];
        // Overflow is judged on every placed line, including empty ones that add no item.
        overflows = overflows || line.advance > block.box.width() || top + height > block.box.bottom();
        if (line.text.isEmpty())
            continue;
        const double left = alignedLeft(block.box, line.advance, block.alignment);
        TextItem item;
        item.source = std::string(block.source);
        // Wrapped or multi-line text is converted back to code page 874 line by line.
        item.text = singleLine ? std::string(text) : utf8ToCp874(line.text.toStdString());
        // origin is the baseline point: the line's top plus the font ascent.
        item.origin = {left, top + ascent};
        item.box = {left, top, line.advance, height};
        item.font = block.font;
        item.color = block.color;
        items.emplace_back(std::move(item));
    }
    if (overflows)
        for (auto i = firstItem; i < items.size(); ++i)
            std::get<TextItem>(items[i]).clip = block.box;
}

} // namespace kestrova::report::internal
