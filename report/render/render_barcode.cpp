/*
 * Turns a barcode element into display items: its background, one filled path for the symbol and
 * one text item for each human-readable text the drawing places. The symbology, module width, text
 * height, rotation and error correction go to the barcode library, which encodes the content and
 * draws it into the element's box.
 */
#include "internal/element_renderer.h"

#include "report/barcode/barcode.h"
#include "report/model/barcode_elements.h"

#include "common/cp874.h"

namespace kestrova::report::internal {

namespace {

barcode::Rotation rotationOf(BarCodeOrientation orientation)
{
    switch (orientation) {
    case BarCodeOrientation::orLeftToRight: break;
    case BarCodeOrientation::orTopToBottom: return barcode::Rotation::Quarter;
    case BarCodeOrientation::orRightToLeft: return barcode::Rotation::Half;
    case BarCodeOrientation::orBottomToTop: return barcode::Rotation::ThreeQuarters;
    }
    // Left to right, and any value outside the four, prints unrotated.
    return barcode::Rotation::None;
}

} // namespace

// The whole symbol is one filled path; the human-readable text stays text (searchable, and sharp in a PDF),
// turned with the symbol. An empty text prints no symbol; a text the symbology cannot encode raises its
// EBarcodeError.
void renderBarcode(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                   std::vector<DisplayItem>& items)
{
    const auto& code = static_cast<const BarCodeElement&>(element);
    const QRectF box = boxOf(element, origin);
    renderBackground(code, box, items);
    if (content.empty())
        return;

    const FontSpec fontSpec = fontSpecOf(code.font());
    const FontCache::Entry& font = context.fonts.get(fontSpec);
    barcode::BarcodeOptions options;
    options.type = code.barCodeType();
    options.moduleWidth = static_cast<double>(code.moduleWidth().micrometres());
    options.textHeight = font.height();
    options.showText = code.printHumanReadable();
    options.rotation = rotationOf(code.orientation());
    options.errorCorrection = code.errorCorrection();

    const barcode::BarcodeSymbol symbol = barcode::encodeBarcode(content, options);
    barcode::BarcodeDrawing drawing = barcode::drawBarcode(symbol, options, box);
    items.emplace_back(PathItem{code.name(), std::move(drawing.path), code.barColor(), {}});

    for (const barcode::TextPlacement& text : drawing.texts) {
        const double advance = font.advance(text.text);
        // The text is laid out upright, centred across its placement box at the font's advance,
        // and then turned by the drawing's transform together with the symbol.
        const QRectF upright(text.box.center().x() - advance / 2, text.box.top(), advance, options.textHeight);
        TextItem item;
        item.source = code.name();
        // Converted to code page 874, like the text of the other text items.
        item.text = utf8ToCp874(text.text.toStdString());
        // The origin is the baseline, one font ascent below the upright top.
        item.origin = drawing.textTransform.map(QPointF(upright.left(), upright.top() + font.ascent()));
        item.box = drawing.textTransform.mapRect(upright);
        item.font = fontSpec;
        item.color = code.font().color;
        item.angle = static_cast<double>(options.rotation);
        items.emplace_back(std::move(item));
    }
}

} // namespace kestrova::report::internal
