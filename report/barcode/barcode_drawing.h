#pragma once

#include "barcode_symbol.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

namespace kestrova::barcode {

// A line of human-readable text, centred in `box`; the box is in the symbol's own upright frame.
struct TextPlacement {
    QString text;
    QRectF box;
};

// A symbol laid out in a target rectangle: every bar or dark module in one path (fill it once, so that
// neighbouring modules meet without seams), and the text with the transform that turns it with the symbol.
struct BarcodeDrawing {
    QPainterPath path;
    QTransform textTransform; // upright frame to target coordinates; combine it with the painter's transform
    std::vector<TextPlacement> texts;
};

// Lays the symbol out in `target` (micrometres), turned by the options' rotation. With a module width the
// symbol keeps its size and is centred in the target; without one it is scaled to fit (square modules for
// 2-D codes). Linear bars fill the height the text line leaves unless a bar height is given.
BarcodeDrawing drawBarcode(const BarcodeSymbol& symbol, const BarcodeOptions& options, const QRectF& target);

} // namespace kestrova::barcode
