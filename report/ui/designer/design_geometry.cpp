/*
 * Builds a pixel layout of a report at one scale. The constructor walks the bands downwards from
 * the top margin, giving each an area and a divider strip below it, then closes the printable area
 * and the sheet around them. `band`, `bandAt` and `dividerAt` search that list in order.
 * `elementRect` and `toBand` convert between a band's micrometre coordinates and surface pixels.
 * The result is a snapshot and must be rebuilt when the report or the scale changes.
 */
#include "design_geometry.h"

#include "report/model/report_definition.h"

#include <cmath>
#include <limits>

namespace kestrova::report::ui {

DesignGeometry::DesignGeometry(const TppReport& report, double scale) : scale_(scale)
{
    const PrinterSetup& setup = report.printerSetup();
    // Both edges include the gutter. The right edge is the paper width less the right margin.
    const double left = gutter + pixels(setup.marginLeft);
    const double right = gutter + pixels(setup.paperWidth - setup.marginRight);
    double y = gutter + pixels(setup.marginTop);
    // The height stays zero until the bands are laid out. The width is clamped at zero when the
    // margins overlap.
    printable_ = QRectF(left, y, std::max(0.0, right - left), 0);
    for (const auto& band : report.bands()) {
        // Only the detail band of a report with more than one column is narrowed to one column's
        // width.
        const bool columned = band->kind() == BandKind::Detail && report.columns() > 1;
        const double width = columned ? pixels(report.columnWidth()) : right - left;
        const QRectF area(left, y, width, pixels(band->height()));
        const QRectF divider(left, area.bottom(), right - left, dividerHeight);
        bands_.push_back({band->kind(), area, divider});
        y = divider.bottom();
        // Each further column starts (width + spacing) × column from the left margin. For example,
        // 60 mm columns with 5 mm spacing put column 1 at 65 mm.
        if (columned)
            for (int column = 1; column < report.columns(); ++column)
                columnOffsets_.push_back(left + pixels((report.columnWidth() + report.columnSpacing()) * column));
    }
    printable_.setBottom(y);
    // `y` already includes the top gutter, so the gutter is taken off the height.
    sheet_ = QRectF(gutter, gutter, pixels(setup.paperWidth), y + pixels(setup.marginBottom) - gutter);
}

QSizeF DesignGeometry::size() const
{
    return {sheet_.right() + gutter, sheet_.bottom() + gutter};
}

const DesignGeometry::BandArea* DesignGeometry::band(BandKind kind) const
{
    for (const BandArea& area : bands_)
        if (area.kind == kind)
            return &area;
    return nullptr;
}

const DesignGeometry::BandArea* DesignGeometry::bandAt(QPointF point, bool nearest) const
{
    const BandArea* closest = nullptr;
    double distance = std::numeric_limits<double>::max();
    for (const BandArea& area : bands_) {
        // The hit test spans the whole printable width rather than the band's own width, so it
        // includes the further detail columns.
        const QRectF rows(printable_.left(), area.area.top(), printable_.width(), area.area.height());
        if (rows.contains(point))
            return &area;
        // Distance is vertical only: the nearer of the area's top and bottom edges.
        const double d = std::min(std::abs(point.y() - area.area.top()), std::abs(point.y() - area.area.bottom()));
        if (d < distance) {
            distance = d;
            closest = &area;
        }
    }
    // The first band whose rows hold the point wins, before any nearest band is considered. With
    // no bands the result is null either way.
    return nearest ? closest : nullptr;
}

std::optional<BandKind> DesignGeometry::dividerAt(QPointF point) const
{
    for (const BandArea& area : bands_)
        if (area.divider.contains(point))
            return area.kind;
    return std::nullopt;
}

Length DesignGeometry::length(double pixels) const
{
    // Rounded to the nearest micrometre.
    return Length::micrometres(std::llround(pixels / scale_));
}

QRectF DesignGeometry::elementRect(BandKind kind, const ElementBounds& bounds) const
{
    const BandArea* area = band(kind);
    if (!area)
        return {};
    return {area->area.left() + pixels(bounds.left), area->area.top() + pixels(bounds.top), pixels(bounds.width),
            pixels(bounds.height)};
}

QPointF DesignGeometry::toBand(BandKind kind, QPointF point) const
{
    const BandArea* area = band(kind);
    if (!area)
        return {};
    // Micrometres, unrounded.
    return (point - area->area.topLeft()) / scale_;
}

} // namespace kestrova::report::ui
