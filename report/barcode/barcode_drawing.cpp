/*
 * Lays an encoded symbol out in a target rectangle as one painter path plus text boxes.
 * drawBarcode picks an upright frame and the transform from it to the target. The linear or matrix
 * layout then sizes a module, centres the symbol in that frame and passes each rectangle to
 * addBox, which maps it into target coordinates. Text boxes stay in frame coordinates for the
 * painter to map.
 */
#include "barcode_drawing.h"

#include "common/cp874.h"

#include <algorithm>

namespace kestrova::barcode {

namespace {

// Horizontal extent in modules from the first bar: the quiet zone, and text standing beside the bars.
struct Extent {
    double left = 0;
    double right = 0;
    double width() const { return right - left; }
};

Extent horizontalExtent(const BarcodeSymbol& symbol, bool withText)
{
    // The extent runs from minus the left quiet zone to the symbol width plus the right one; text
    // pieces widen it only where they reach further.
    Extent extent{-static_cast<double>(symbol.quietZone.left),
                  static_cast<double>(symbol.width + symbol.quietZone.right)};
    if (withText)
        for (const TextPiece& piece : symbol.text) {
            extent.left = std::min<double>(extent.left, piece.left);
            extent.right = std::max<double>(extent.right, piece.right);
        }
    return extent;
}

bool sideways(Rotation rotation)
{
    return rotation == Rotation::Quarter || rotation == Rotation::ThreeQuarters;
}

// The symbol is laid out upright in `frame`; this turns the frame about its centre into the target.
QTransform frameToTarget(const QRectF& target, const QSizeF& frame, Rotation rotation)
{
    // Qt applies the last call first: the frame's centre moves to the origin, the frame turns by
    // the rotation's degrees, then it lands on the target's centre.
    QTransform transform;
    transform.translate(target.center().x(), target.center().y());
    transform.rotate(static_cast<int>(rotation));
    transform.translate(-frame.width() / 2, -frame.height() / 2);
    return transform;
}

// Quarter turns keep rectangles rectangles, so each bar stays a plain rectangle in target coordinates.
void addBox(BarcodeDrawing& drawing, const QRectF& box)
{
    drawing.path.addRect(drawing.textTransform.mapRect(box));
}

void layOutLinear(const BarcodeSymbol& symbol, const BarcodeOptions& options, const QSizeF& frame,
                  BarcodeDrawing& drawing)
{
    const bool withText = options.showText && !symbol.text.empty();
    const Extent extent = horizontalExtent(symbol, withText);
    const double module = options.moduleWidth > 0 ? options.moduleWidth : frame.width() / extent.width();
    const double textHeight = withText ? options.textHeight : 0;
    const double barHeight = options.barHeight > 0 ? options.barHeight : std::max(0.0, frame.height() - textHeight);
    // Centres the extent, then steps past its left part to where module 0 goes; for an extent of
    // -10 to 110 in a frame 240 wide, the module is 2 and the first bar starts at 20.
    const double left = (frame.width() - extent.width() * module) / 2 - extent.left * module;
    const double top = (frame.height() - barHeight - textHeight) / 2;

    drawing.path.reserve(static_cast<int>(symbol.bars.size()) * 5);
    for (const Bar& bar : symbol.bars) {
        // Guard bars reach halfway down into the text line.
        const double height = bar.guard ? barHeight + textHeight / 2 : barHeight;
        addBox(drawing, {left + bar.x * module, top, bar.width * module, height});
    }
    if (withText)
        for (const TextPiece& piece : symbol.text)
            drawing.texts.push_back(
                {QString::fromStdString(cp874ToUtf8(piece.text)),
                 {left + piece.left * module, top + barHeight, (piece.right - piece.left) * module, textHeight}});
}

// Dark modules go into the path a run of a row at a time.
void layOutMatrix(const BarcodeSymbol& symbol, const BarcodeOptions& options, const QSizeF& frame,
                  BarcodeDrawing& drawing)
{
    const QuietZone& quiet = symbol.quietZone;
    const Extent extent = horizontalExtent(symbol, false);
    const double heightInModules = quiet.top + symbol.rows * symbol.rowHeight + quiet.bottom;
    // Taking the smaller of the two fits keeps modules square and keeps the whole symbol, quiet
    // zone included, inside the frame.
    const double module = options.moduleWidth > 0
                              ? options.moduleWidth
                              : std::min(frame.width() / extent.width(), frame.height() / heightInModules);
    const double rowHeight = symbol.rowHeight * module;
    const double left = (frame.width() - extent.width() * module) / 2 + quiet.left * module;
    const double top = (frame.height() - heightInModules * module) / 2 + quiet.top * module;

    for (int row = 0; row < symbol.rows; ++row)
        for (int column = 0; column < symbol.width;) {
            if (!symbol.dark(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            // Each maximal run of dark modules in the row becomes one rectangle.
            while (column < symbol.width && symbol.dark(row, column))
                ++column;
            addBox(drawing, {left + start * module, top + row * rowHeight, (column - start) * module, rowHeight});
        }
}

} // namespace

BarcodeDrawing drawBarcode(const BarcodeSymbol& symbol, const BarcodeOptions& options, const QRectF& target)
{
    // Laying out in the swapped size means that after a quarter turn the symbol fills the target
    // as it stands.
    const QSizeF frame = sideways(options.rotation) ? target.size().transposed() : target.size();
    BarcodeDrawing drawing;
    // The transform must be set before either layout, since addBox maps every rectangle through
    // it.
    drawing.textTransform = frameToTarget(target, frame, options.rotation);
    if (symbol.isLinear())
        layOutLinear(symbol, options, frame, drawing);
    else
        layOutMatrix(symbol, options, frame, drawing);
    return drawing;
}

} // namespace kestrova::barcode
