/*
 * Draws a text element: its background first, then its content laid out in the element's box with
 * the element's alignment, wrapping, font and colour, through the shared font cache.
 */
#include "internal/element_renderer.h"

namespace kestrova::report::internal {

void renderText(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                std::vector<DisplayItem>& items)
{
    const auto& text = static_cast<const TextElement&>(element);
    const QRectF box = boxOf(element, origin);
    renderBackground(text, box, items);
    const TextBlock block{element.name(),   box, text.alignment(), text.wordWrap(), fontSpecOf(text.font()),
                          text.font().color};
    layOutText(content, block, context.fonts, items);
}

} // namespace kestrova::report::internal
