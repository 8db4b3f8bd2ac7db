#pragma once

#include "display_list.h"

#include <QFont>

class QPainter;

namespace kestrova::report {

// Text is measured and drawn with every font at one reference size, unhinted, and scaled to its own size:
// the metrics then grow exactly with the size, so a page breaks its lines alike on screen, paper and PDF,
// and the font engine caches one set of glyph metrics per face (it caches none for the huge pixel sizes a
// font would have in micrometres).
QFont pageFont(const FontSpec& font);
// Micrometres on the page per unit of pageFont's metrics.
double fontScale(const FontSpec& font);

// Draws a page with the painter's current transform followed by `scale` device units per micrometre. The
// preview, the printer and every file device draw through this one function. The painter's state is
// restored afterwards.
void drawPage(QPainter& painter, const Page& page, double scale);

// Device units per micrometre at a resolution in dots per inch.
constexpr double scaleForResolution(double dotsPerInch)
{
    return dotsPerInch / 25400.0;
}

} // namespace kestrova::report
