/*
 * Draws a page's display list with a QPainter. drawPage scales micrometres to device units and
 * visits each item with ItemPainter. ItemPainter turns pen and fill specs into Qt pens and
 * brushes, clips and transforms text and images inside a saved painter state, and makes each page
 * font once. Text is drawn with pageFont at one reference pixel size, then scaled by fontScale to
 * its point size. On a PDF engine, an outline-less path made only of axis-aligned rectangles is
 * drawn as rectangles.
 */
#include "page_painter.h"

#include "common/cp874.h"

#include <QPaintEngine>
#include <QPainter>

#include <optional>
#include <utility>
#include <vector>

namespace kestrova::report {

namespace {

// One point is 1/72 inch, that is 25400/72 ≈ 352.8 micrometres.
constexpr double micrometresPerPoint = 25400.0 / 72.0;
constexpr int referencePixelSize = 100;

QPen toPen(const PenSpec& pen)
{
    // A zero or negative width gives no outline at all. A QPen of width 0 would instead draw a
    // one-pixel cosmetic line.
    if (pen.width <= 0 || pen.style == Qt::NoPen)
        return Qt::NoPen;
    return QPen(pen.color, pen.width, pen.style, Qt::FlatCap, Qt::MiterJoin);
}

QBrush toBrush(const QColor& fill)
{
    // An invalid colour, such as a default QColor, means no fill.
    return fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush);
}

// The rectangles of a path made of nothing else (barcodes are), in order; nothing for any other path.
std::optional<QList<QRectF>> rectanglesOf(const QPainterPath& path)
{
    const int count = path.elementCount();
    // Each rectangle is five elements: a moveTo and four lineTo back to the start. A count of 10
    // gives two rectangles; a count of 7 gives nullopt.
    if (count == 0 || count % 5 != 0)
        return std::nullopt;
    QList<QRectF> rectangles;
    rectangles.reserve(count / 5);
    for (int i = 0; i < count; i += 5) {
        const QPainterPath::Element e[] = {path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2),
                                           path.elementAt(i + 3), path.elementAt(i + 4)};
        // The edges must alternate horizontal and vertical, and the last point must equal the
        // first, compared exactly.
        const bool rectangle = e[0].isMoveTo() && e[1].isLineTo() && e[2].isLineTo() && e[3].isLineTo() &&
                               e[4].isLineTo() && e[1].y == e[0].y && e[2].x == e[1].x && e[3].y == e[2].y &&
                               e[3].x == e[0].x && e[4].x == e[0].x && e[4].y == e[0].y;
        if (!rectangle)
            return std::nullopt;
        // Elements 0 and 2 are opposite corners. normalized() gives a positive size whichever way
        // the rectangle was drawn.
        rectangles.push_back(QRectF(QPointF(e[0].x, e[0].y), QPointF(e[2].x, e[2].y)).normalized());
    }
    return rectangles;
}

class PainterState {
public:
    // Saves the painter on construction and restores it on destruction, so clips and transforms
    // set by one item never reach the next.
    explicit PainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterState() { painter_.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& painter_;
};

struct ItemPainter {
    QPainter& painter;
    bool pdf = false;
    // The fonts of the page, each made once: a font made anew looks its engine up again at every text drawn.
    mutable std::vector<std::pair<FontSpec, QFont>> fonts = {};

    const QFont& fontFor(const FontSpec& wanted) const
    {
        for (const auto& [known, font] : fonts)
            if (known == wanted)
                return font;
        return fonts.emplace_back(wanted, pageFont(wanted)).second;
    }

    void clipTo(const QRectF& clip) const
    {
        // An empty clip means unclipped. IntersectClip only narrows whatever clip the caller
        // already set.
        if (!clip.isEmpty())
            painter.setClipRect(clip, Qt::IntersectClip);
    }

    void operator()(const TextItem& item) const
    {
        const PainterState state(painter);
        clipTo(item.clip);
        painter.setFont(fontFor(item.font));
        painter.setPen(item.color);
        // Translate, then rotate about the origin, then scale the reference-size font down to the
        // item's size. The text's baseline starts at the origin.
        painter.translate(item.origin);
        painter.rotate(item.angle);
        const double scale = fontScale(item.font);
        painter.scale(scale, scale);
        // Text is held in CP874 and converted to UTF-8 only when drawn.
        painter.drawText(QPointF(0, 0), QString::fromStdString(cp874ToUtf8(item.text)));
    }

    void operator()(const ShapeItem& item) const
    {
        // Shapes, lines and paths set the pen and brush without saving state. Each item sets its
        // own, so leftovers from the previous item are overwritten.
        painter.setPen(toPen(item.pen));
        painter.setBrush(toBrush(item.fill));
        switch (item.kind) {
        case ShapeItem::Kind::Rectangle: painter.drawRect(item.rect); break;
        case ShapeItem::Kind::RoundRectangle:
            painter.drawRoundedRect(item.rect, item.cornerRadius, item.cornerRadius);
            break;
        case ShapeItem::Kind::Ellipse: painter.drawEllipse(item.rect); break;
        }
    }

    void operator()(const LineItem& item) const
    {
        painter.setPen(toPen(item.pen));
        painter.drawLine(item.from, item.to);
    }

    void operator()(const PathItem& item) const
    {
        painter.setPen(toPen(item.pen));
        painter.setBrush(toBrush(item.fill));
        // A PDF writes filled rectangles as "re" operators, a quarter of the bytes of the same path, and still
        // fills them all at once, without seams; the raster engines need the path for that.
        if (pdf && item.pen.width <= 0)
            if (const auto rectangles = rectanglesOf(item.path)) {
                painter.drawRects(*rectangles);
                return;
            }
        painter.drawPath(item.path);
    }

    void operator()(const ImageItem& item) const
    {
        const PainterState state(painter);
        clipTo(item.clip);
        painter.drawImage(item.target, item.image);
    }
};

} // namespace

QFont pageFont(const FontSpec& fontSpec)
{
    QFont font(QString::fromStdString(cp874ToUtf8(fontSpec.family)));
    // Every font uses the same pixel size. The real size comes from fontScale's transform at draw
    // time.
    font.setPixelSize(referencePixelSize);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double fontScale(const FontSpec& font)
{
    // Example: a 10 pt font gives 10 × 352.8 / 100 ≈ 35.3 micrometres per unit of pageFont's
    // metrics.
    return font.size * micrometresPerPoint / referencePixelSize;
}

void drawPage(QPainter& painter, const Page& page, double scale)
{
    const PainterState state(painter);
    // The scale is applied after the save, so the restore at the end undoes it.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // The PDF check is made once per page and shared by every item.
    const ItemPainter draw{painter, painter.paintEngine()->type() == QPaintEngine::Pdf};
    for (const DisplayItem& item : page.items)
        std::visit(draw, item);
}

} // namespace kestrova::report
