/*
 * Draws the button glyphs with antialiased vector painting on a transparent 16 x 16 pixmap and
 * returns it as an icon. Each glyph's shapes are chosen by a switch on the requested kind, and two
 * glyphs share helper drawings of a page and a printer. Outline coordinates ending in .5 put
 * one-pixel pens on pixel centres, so the strokes stay sharp.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrova {

namespace {

constexpr int glyphSize = 16;

void drawPage(QPainter& p, const QColor& fold)
{
    QPainterPath page;
    // The page outline has its top-right corner cut off; the folded corner is filled as a separate
    // triangle on top.
    page.moveTo(3.5, 1.5);
    page.lineTo(10.5, 1.5);
    page.lineTo(13.5, 4.5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(fold);
    p.drawPolygon(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 4.5), QPointF(13.5, 4.5)}));
}

void drawPrinter(QPainter& p)
{
    p.setPen(QColor(70, 70, 70));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(160, 160, 170));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(QColor(40, 170, 60));
    p.drawPoint(QPointF(12.5, 8.5));
}

void drawBars(QPainter& p, const QRectF& area)
{
    // Bars alternate black and white, starting with black. The nine widths sum to 12, which
    // exactly fills the 12-pixel area passed in.
    static constexpr int widths[] = {1, 1, 2, 1, 1, 2, 1, 2, 1};
    double x = area.left();
    bool black = true;
    for (int width : widths) {
        // Only black bars are filled; the white gaps stay transparent.
        if (black)
            p.fillRect(QRectF(x, area.top(), width, area.height()), Qt::black);
        x += width;
        black = !black;
    }
}

void draw(QPainter& p, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Generate: // a list with a plus: rows added
        // This draws three list rows at y 2, 6 and 10.
        for (int row = 0; row < 3; ++row)
            p.fillRect(QRectF(1, 2 + row * 4, 9, 2), QColor(60, 90, 170));
        // The horizontal and vertical strokes cross at 11..13 across and 10..12 down, forming a
        // plus over the lower right of the list.
        p.fillRect(QRectF(9, 10, 6, 2), QColor(30, 150, 50));
        p.fillRect(QRectF(11, 8, 2, 6), QColor(30, 150, 50));
        break;
    case Glyph::Print: drawPrinter(p); break;
    case Glyph::Open: {
        p.setPen(QColor(150, 110, 20));
        p.setBrush(QColor(250, 210, 90));
        p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5), QPointF(14.5, 5.5),
                                 QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        break;
    }
    case Glyph::Excel:
        p.setPen(QColor(20, 110, 50));
        p.setBrush(QColor(30, 140, 70));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 2));
        // These are two white two-pixel diagonals that form a cross on the green square.
        p.drawLine(QPointF(5, 4.5), QPointF(11, 11.5));
        p.drawLine(QPointF(11, 4.5), QPointF(5, 11.5));
        break;
    case Glyph::ClearAll: // an eraser
        p.setPen(QColor(120, 60, 60));
        p.setBrush(QColor(235, 120, 120));
        p.drawPolygon(QPolygonF({QPointF(6.5, 2.5), QPointF(14.5, 8.5), QPointF(9.5, 14.5), QPointF(1.5, 8.5)}));
        p.setBrush(QColor(240, 240, 240));
        // A lighter band is drawn over the lower half of the eraser body.
        p.drawPolygon(QPolygonF({QPointF(4, 10.4), QPointF(9.5, 14.5), QPointF(12, 11.5), QPointF(6.5, 7.4)}));
        break;
    case Glyph::DeleteRow:
        for (int row = 0; row < 3; ++row)
            p.fillRect(QRectF(1, 2 + row * 5, 14, 2), QColor(140, 140, 150));
        // A red two-pixel cross is drawn over three grey rows at y 2, 7 and 12.
        p.setPen(QPen(QColor(210, 30, 30), 2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Glyph::TextFile:
        drawPage(p, QColor(200, 200, 200));
        for (int line = 0; line < 4; ++line)
            p.fillRect(QRectF(5, 6 + line * 2, 6, 1), QColor(60, 60, 60));
        break;
    case Glyph::PrintBarcode: drawBars(p, QRectF(2, 2, 12, 12)); break;
    case Glyph::Modify: // a pencil
        p.setPen(QColor(90, 60, 20));
        p.setBrush(QColor(250, 190, 60));
        p.drawPolygon(
            QPolygonF({QPointF(11, 1.5), QPointF(14.5, 5), QPointF(5, 14.5), QPointF(1.5, 14.5), QPointF(1.5, 11)}));
        p.setBrush(QColor(60, 60, 60));
        // A dark tip is drawn at the pencil's lower-left end.
        p.drawPolygon(QPolygonF({QPointF(1.5, 11), QPointF(5, 14.5), QPointF(1.5, 14.5)}));
        break;
    }
}

} // namespace

QIcon glyphIcon(Glyph glyph)
{
    QPixmap pixmap(glyphSize, glyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, glyph);
    // Painting ends before the icon is made, so the pixmap is finished when the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace kestrova
