#pragma once

#include "report/model/element.h"
#include "report/pipeline/db_pipeline.h"
#include "report/render/display_list.h"
#include "text_layout.h"

#include <QPointF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report::internal {

// An element with what can be worked out once per layout: the fields it shows, resolved by name.
struct PreparedElement {
    const ReportElement* element = nullptr;
    // Data-bound elements whose pipeline and field exist; an unresolved one prints no data.
    std::optional<FieldList> fields;
};

// What an element may show besides its own settings: the current record and the page.
struct RenderContext {
    const TppDBPipeline& pipeline;
    std::optional<std::size_t> record;
    int pageNumber = 1; // from 1
    int pageCount = 1;
    double printDateTime = 0; // when printing began, as a TDateTime
    FontCache& fonts;
};

// The text an element shows before its OnGetText event: a caption, a field's text, a memo's lines, a
// system variable, a barcode's data, a check box's field or a data image's file name; empty for the rest.
std::string contentOf(const PreparedElement& prepared, const RenderContext& context);

// Adds the element's drawing to the page at `origin` (its band's top left corner), showing `content`.
void renderElement(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                   std::vector<DisplayItem>& items);

// The element's box on the page.
QRectF boxOf(const ReportElement& element, QPointF origin);
// The largest square centred in the box.
QRectF centredSquare(const QRectF& box);
PenSpec penOf(const QColor& color, PenStyle style, double widthPoints);
double pointsToMicrometres(double points);
FontSpec fontSpecOf(const ElementFont& font);
// The element's background, unless it is transparent.
void renderBackground(const StyledElement& element, const QRectF& box, std::vector<DisplayItem>& items);

void renderText(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                std::vector<DisplayItem>& items);
void renderGraphic(const ReportElement& element, std::string_view content, QPointF origin,
                   std::vector<DisplayItem>& items);
void renderBarcode(const ReportElement& element, std::string_view content, QPointF origin, RenderContext& context,
                   std::vector<DisplayItem>& items);
void renderCheckBox(const ReportElement& element, std::string_view content, QPointF origin,
                    std::vector<DisplayItem>& items);

} // namespace kestrova::report::internal
