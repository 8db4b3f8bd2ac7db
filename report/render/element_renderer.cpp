/*
 * Works out what a report element shows and turns it into display items for a page. contentOf
 * picks the element's text from its own settings, from the current record of the pipeline or from
 * the page numbers and print time in the RenderContext. renderElement then hands that text to the
 * text, graphic, barcode or check box renderer for the element's kind. The geometry helpers
 * convert the layout's points and micrometre lengths into page boxes, pens and fonts for those
 * renderers.
 */
#include "internal/element_renderer.h"

#include "report/model/barcode_elements.h"
#include "report/model/check_box_elements.h"
#include "report/model/image_elements.h"
#include "report/model/text_elements.h"

// The script library formats dates and numbers exactly as the layout's scripts do; printed values must agree.
#include "report/script/formats.h"

#include "common/numbers.h"

#include <algorithm>
#include <string>

namespace kestrova::report::internal {

namespace {

// Puts a CR LF pair between lines but none after the last, so ["a", "b"] becomes "a\r\nb" and an
// empty list becomes an empty string.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string systemVariableText(const TppSystemVariable& variable, const RenderContext& context)
{
    // The element's own display format wins; the kind's default format is used only when that
    // format is empty.
    const auto dateTime = [&](std::string_view defaultFormat) {
        const std::string& format = variable.displayFormat();
        return script::formatDateTime(format.empty() ? defaultFormat : std::string_view(format), context.printDateTime);
    };
    switch (variable.varType()) {
    case SystemVariableType::vtPageNo: return std::to_string(context.pageNumber);
    case SystemVariableType::vtPageCount: return std::to_string(context.pageCount);
    case SystemVariableType::vtPageNoDesc:
        // With page 3 of 10 this gives "Page 3 of 10".
        return "Page " + std::to_string(context.pageNumber) + " of " + std::to_string(context.pageCount);
    case SystemVariableType::vtDate: return dateTime(script::shortDateFormat);
    case SystemVariableType::vtTime: return dateTime(script::longTimeFormat);
    case SystemVariableType::vtDateTime:
    case SystemVariableType::vtPrintDateTime: return dateTime("dd/mm/yyyy hh:nn:ss");
    }
    // Reached only for a variable type that no case above names; it prints nothing.
    return {};
}

std::string fieldContent(const PreparedElement& prepared, const RenderContext& context)
{
    // Prints nothing when the element's pipeline or field did not resolve, or when there is no
    // current record.
    if (!prepared.fields || !context.record)
        return {};
    return context.pipeline.fieldText(*context.record, *prepared.fields);
}

// A display format shapes a field whose text reads as a number, as FormatFloat does in scripts ("#,0.00");
// any other text prints as it is stored.
std::string formattedFieldText(const TppDBText& text, std::string field)
{
    const std::string& format = text.displayFormat();
    if (format.empty())
        return field;
    // An empty result means the text does not read as a number.
    const auto number = decimalValue(field);
    return number ? script::formatFloat(format, *number) : field;
}

} // namespace

double pointsToMicrometres(double points)
{
    // 25400 micrometres make an inch of 72 points, so 1 point is about 352.8 micrometres.
    return points * 25400.0 / 72.0;
}

QRectF boxOf(const ReportElement& element, QPointF origin)
{
    // Element positions are relative to the band, so the band's origin is added; the size is taken
    // as it stands.
    return {origin.x() + static_cast<double>(element.left().micrometres()),
            origin.y() + static_cast<double>(element.top().micrometres()),
            static_cast<double>(element.width().micrometres()), static_cast<double>(element.height().micrometres())};
}

QRectF centredSquare(const QRectF& box)
{
    const double side = std::min(box.width(), box.height());
    // A box 100 wide and 40 high at (0, 0) gives a side of 40 and the square (30, 0, 40, 40).
    return {box.center().x() - side / 2, box.center().y() - side / 2, side, side};
}

PenSpec penOf(const QColor& color, PenStyle style, double widthPoints)
{
    constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    // The table is indexed by the PenStyle's position, so its order must follow the order of that
    // enum.
    return {color, pointsToMicrometres(widthPoints), styles[static_cast<std::size_t>(style)]};
}

FontSpec fontSpecOf(const ElementFont& font)
{
    return {font.name, font.size, font.bold, font.italic, font.underline};
}

void renderBackground(const StyledElement& element, const QRectF& box, std::vector<DisplayItem>& items)
{
    if (!element.transparent())
        items.emplace_back(ShapeItem{element.name(), ShapeItem::Kind::Rectangle, box, element.color(), {}, 0});
}

std::string contentOf(const PreparedElement& prepared, const RenderContext& context)
{
    const ReportElement& element = *prepared.element;
    switch (element.kind()) {
    // Each static_cast relies on kind() naming the element's real type.
    case ElementKind::Label: return static_cast<const TppLabel&>(element).caption();
    case ElementKind::Memo: return joinLines(static_cast<const TppMemo&>(element).lines());
    case ElementKind::SystemVariable:
        return systemVariableText(static_cast<const TppSystemVariable&>(element), context);
    case ElementKind::BarCode: return static_cast<const TppBarCode&>(element).data();
    case ElementKind::DBText:
        return formattedFieldText(static_cast<const TppDBText&>(element), fieldContent(prepared, context));
    case ElementKind::DBMemo:
    case ElementKind::DBImage:
    case ElementKind::DBBarCode:
    case ElementKind::DBCheckBox: return fieldContent(prepared, context);
    case ElementKind::Image:
    case ElementKind::Line:
    case ElementKind::Shape:
    // These kinds take their look from their own settings and show no text.
    case ElementKind::CheckBox: break;
    }
    return {};
}

void renderElement(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                   std::vector<DisplayItem>& items)
{
    // Each kind goes to exactly one renderer; only the text and barcode renderers use the context
    // and its font cache.
    switch (element.kind()) {
    case ElementKind::Label:
    case ElementKind::DBText:
    case ElementKind::Memo:
    case ElementKind::DBMemo:
    case ElementKind::SystemVariable: renderText(element, content, origin, context, items); break;
    case ElementKind::Image:
    case ElementKind::DBImage:
    case ElementKind::Line:
    case ElementKind::Shape: renderGraphic(element, content, origin, items); break;
    case ElementKind::BarCode:
    case ElementKind::DBBarCode: renderBarcode(element, content, origin, context, items); break;
    case ElementKind::CheckBox:
    case ElementKind::DBCheckBox: renderCheckBox(element, content, origin, items); break;
    }
}

} // namespace kestrova::report::internal
