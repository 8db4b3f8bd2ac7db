/*
 * Draws a ruler along one edge of the design surface, in millimetres or inches. It reads the
 * surface's geometry at each paint. The horizontal ruler spans the sheet. The vertical ruler draws
 * a separate scale for each band, starting from that band's top. setOffset shifts everything by
 * the scroll offset, and setMousePosition adds a red line at the pointer. Each setter repaints.
 */
#include "ruler.h"

#include "design_surface.h"

#include <QPainter>

#include <cmath>

namespace kestrova::report::ui {

Ruler::Ruler(Qt::Orientation orientation, const DesignSurface& surface, QWidget* parent)
    : QWidget(parent), orientation_(orientation), surface_(surface)
{
    // Only the cross dimension is fixed, so the length follows the layout.
    if (orientation == Qt::Horizontal)
        setFixedHeight(thickness);
    else
        setFixedWidth(thickness);
}

QSize Ruler::sizeHint() const
{
    return {thickness, thickness};
}

void Ruler::setInches(bool on)
{
    inches_ = on;
    update();
}

void Ruler::setOffset(int offset)
{
    offset_ = offset;
    update();
}

void Ruler::setMousePosition(std::optional<QPointF> surfacePosition)
{
    cursor_ = surfacePosition;
    update();
}

// Ticks from `from` to `to` (surface pixels along the ruler) counting from `zero`: a long tick with a number
// every unit (10 mm or 1 inch), shorter ones in between.
void Ruler::paintScale(QPainter& painter, double from, double to, double zero)
{
    // The scale is in pixels per micrometre, and the units below are micrometres: 10000 is 10 mm
    // and 25400 is 1 inch.
    const double perMicrometre = surface_.designGeometry().scale();
    const double unit = inches_ ? 25400.0 : 10000.0;
    const int parts = inches_ ? 8 : 10;
    // For millimetres, step is 1000 µm times the scale, so a scale of 0.004 gives 4 px between
    // ticks.
    const double step = unit / parts * perMicrometre;
    // Ticks closer than 2 px would merge, so no scale is drawn at all.
    if (step < 2)
        return;
    const bool horizontal = orientation_ == Qt::Horizontal;
    // This is the first tick index at or after from; the callers pass from equal to zero, so it is
    // 0.
    const int first = static_cast<int>(std::ceil((from - zero) / step));
    for (int i = first;; ++i) {
        const double at = zero + i * step;
        if (at > to)
            break;
        const double p = at + offset_;
        // Ticks are long every unit, half length at each half unit (5 mm or half an inch) and a
        // quarter of the thickness otherwise. With inches, i = 4 gives a half tick.
        const int length = i % parts == 0 ? thickness - 4 : i % (parts / 2) == 0 ? thickness / 2 : thickness / 4;
        if (horizontal)
            painter.drawLine(QPointF(p, thickness), QPointF(p, thickness - length));
        else
            painter.drawLine(QPointF(thickness, p), QPointF(thickness - length, p));
        if (i % parts == 0) {
            // Millimetre labels count tens, so i = 20 reads "20"; inch labels count whole inches,
            // so i = 16 reads "2".
            const QString label = QString::number(i / parts * (inches_ ? 1 : 10));
            if (horizontal)
                painter.drawText(QPointF(p + 2, 10), label);
            else
                painter.drawText(QRectF(0, p + 1, thickness - 2, 12), Qt::AlignRight | Qt::AlignTop, label);
        }
    }
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    const DesignGeometry& geometry = surface_.designGeometry();
    if (orientation_ == Qt::Horizontal) {
        const QRectF sheet = geometry.sheet();
        paintScale(painter, sheet.left(), sheet.right(), sheet.left());
    } else {
        // Each band restarts at 0 at its own top, so band-relative positions can be read off
        // directly.
        for (const DesignGeometry::BandArea& band : geometry.bands())
            paintScale(painter, band.area.top(), band.area.bottom(), band.area.top());
    }
    if (cursor_) {
        painter.setPen(QPen(QColor(200, 0, 0), 1));
        // The pointer is in surface coordinates, so the same scroll offset as the ticks is added.
        const double p = (orientation_ == Qt::Horizontal ? cursor_->x() : cursor_->y()) + offset_;
        if (orientation_ == Qt::Horizontal)
            painter.drawLine(QPointF(p, 0), QPointF(p, thickness));
        else
            painter.drawLine(QPointF(0, p), QPointF(thickness, p));
    }
}

} // namespace kestrova::report::ui
