#pragma once

#include "report/model/element.h"
#include "report/model/enums.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace kestrova::report {
class TppReport;
}

namespace kestrova::report::ui {

// Where the design surface shows each part of a layout, in pixels of the surface at one zoom. The sheet is
// the paper's width; downwards it holds the top margin, then each band followed by its divider (a strip of
// fixed height with the band's caption, dragged to set the band's height), then the bottom margin. Bands
// start at the left margin; the detail band of a label sheet is one column wide and its other columns stand
// beside it.
class DesignGeometry {
public:
    static constexpr double dividerHeight = 16; // pixels at every zoom
    static constexpr double gutter = 24;        // pixels around the sheet

    struct BandArea {
        BandKind kind;
        QRectF area;    // the band's (first column's) area
        QRectF divider; // the strip below it
    };

    DesignGeometry() = default;
    // `scale`: pixels per micrometre.
    DesignGeometry(const TppReport& report, double scale);

    double scale() const { return scale_; }
    QRectF sheet() const { return sheet_; }
    // The surface's whole size: the sheet and the gutter around it.
    QSizeF size() const;
    // The printable area's left and right edges (the margins' lines).
    double marginLeft() const { return printable_.left(); }
    double marginRight() const { return printable_.right(); }

    const std::vector<BandArea>& bands() const { return bands_; }
    const BandArea* band(BandKind kind) const;
    // The band whose area holds the point; with `nearest`, the band of the closest area (for a drop between
    // them). Nothing when no band is there.
    const BandArea* bandAt(QPointF point, bool nearest = false) const;
    // The band whose divider holds the point.
    std::optional<BandKind> dividerAt(QPointF point) const;

    // The left edges of the detail band's further columns (the first is the band's own area).
    const std::vector<double>& columnOffsets() const { return columnOffsets_; }

    double pixels(Length length) const { return static_cast<double>(length.micrometres()) * scale_; }
    Length length(double pixels) const;
    QRectF elementRect(BandKind kind, const ElementBounds& bounds) const;
    // A point of the surface in micrometres from the band's top left corner.
    QPointF toBand(BandKind kind, QPointF point) const;

private:
    double scale_ = 1;
    QRectF sheet_;
    QRectF printable_;
    std::vector<BandArea> bands_;
    std::vector<double> columnOffsets_;
};

} // namespace kestrova::report::ui
