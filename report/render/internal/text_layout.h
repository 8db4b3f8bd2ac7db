#pragma once

#include "report/render/display_list.h"

#include "report/model/enums.h"

#include <QFont>
#include <QFontMetricsF>

#include <deque>
#include <string_view>

namespace kestrova::report::internal {

// The fonts a layout uses with their metrics, made once and looked up by their settings, so that measuring
// a text costs no font lookup per record.
class FontCache {
public:
    // Measures in micrometres on the page.
    struct Entry {
        FontSpec fontSpec;
        QFont font;
        QFontMetricsF metrics;
        double scale = 1;     // micrometres per unit of `metrics`
        double narrowest = 1; // the advance of the font's narrowest character that has one, in micrometres
        // Each of the metrics' own calls looks the font engine up again; a label asks for them every record.
        double ascentUnits = metrics.ascent();
        double descentUnits = metrics.descent();
        double lineSpacingUnits = metrics.lineSpacing();

        double advance(const QString& text) const { return metrics.horizontalAdvance(text) * scale; }
        double ascent() const { return ascentUnits * scale; }
        double height() const { return (ascentUnits + descentUnits) * scale; }
        double lineSpacing() const { return lineSpacingUnits * scale; }
    };
    const Entry& get(const FontSpec& fontSpec);

private:
    std::deque<Entry> entries_; // references stay valid as fonts are added
};

// Where and how a text element prints its text.
struct TextBlock {
    std::string_view source;
    QRectF box; // micrometres on the page
    Alignment alignment = Alignment::taLeftJustify;
    bool wordWrap = false;
    FontSpec font;
    QColor color;
};

// Lays the text (code page 874) out in the block and adds one text item per line: a line break starts a new
// line, and with word wrap long lines break between words (or inside a word longer than the box). Lines run
// from the top of the box, aligned across it; a text that does not fit is cut at the box. Only what can show is
// laid out: as many lines as fit down the box, each of as many characters as the font's narrowest fit across it
// (with room for marks that stack on a character), so that a huge text costs no more than a box full.
void layOutText(std::string_view whole, const TextBlock& block, FontCache& fonts, std::vector<DisplayItem>& items);

} // namespace kestrova::report::internal
