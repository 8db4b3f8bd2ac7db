#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <string>
#include <variant>
#include <vector>

namespace kestrova::report {

// A generated page as a list of device-independent drawing items. Every coordinate and size is in
// micrometres from the page's top left corner, so one page draws the same on the screen, a printer, a PDF
// or an image. Each item keeps the name of the element that made it, for text search and the designer.

struct FontSpec {
    std::string family;
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// A pen: `width` in micrometres; zero width draws nothing.
struct PenSpec {
    QColor color = QColor(0, 0, 0);
    double width = 0;
    Qt::PenStyle style = Qt::SolidLine;

    bool operator==(const PenSpec&) const = default;
};

// One line of text, already laid out: it starts at `origin` on its baseline and runs `angle` degrees
// clockwise from the page's x axis (the text under a turned barcode); `box` is the line's extent on the page
// (for search hits and reading order). Text wider than its element is cut at `clip` when that is not empty.
struct TextItem {
    std::string source;
    std::string text; // code page 874
    QPointF origin;
    QRectF box;
    QRectF clip;
    FontSpec font;
    QColor color = QColor(0, 0, 0);
    double angle = 0;

    bool operator==(const TextItem&) const = default;
};

// Rectangles, rounded rectangles and ellipses; an invalid fill colour leaves the inside empty.
struct ShapeItem {
    enum class Kind { Rectangle, RoundRectangle, Ellipse };
    std::string source;
    Kind kind = Kind::Rectangle;
    QRectF rect;
    QColor fill;
    PenSpec pen;
    double cornerRadius = 0; // micrometres, for RoundRectangle

    bool operator==(const ShapeItem&) const = default;
};

struct LineItem {
    std::string source;
    QPointF from;
    QPointF to;
    PenSpec pen;

    bool operator==(const LineItem&) const = default;
};

// Any outline: a whole barcode is one path filled once; check marks are stroked.
struct PathItem {
    std::string source;
    QPainterPath path;
    QColor fill;
    PenSpec pen;

    bool operator==(const PathItem&) const = default;
};

// A picture drawn into `target`, cut at `clip` when that is not empty.
struct ImageItem {
    std::string source;
    QImage image;
    QRectF target;
    QRectF clip;

    bool operator==(const ImageItem&) const = default;
};

using DisplayItem = std::variant<TextItem, ShapeItem, LineItem, PathItem, ImageItem>;

struct Page {
    int index = 0; // from 0
    QSizeF size;   // micrometres
    std::vector<DisplayItem> items;

    bool operator==(const Page&) const = default;
};

// The text items of a page in reading order: lines from top to bottom, items left to right within a line.
// An item belongs to a line when the middle of its box lies within the height of the line's first item.
using TextLine = std::vector<const TextItem*>;
std::vector<TextLine> textInReadingOrder(const Page& page);

} // namespace kestrova::report
