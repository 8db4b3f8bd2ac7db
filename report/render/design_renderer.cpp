#include "design_renderer.h"

#include "internal/element_renderer.h"
#include "internal/text_layout.h"

#include "report/model/check_box_elements.h"
#include "report/pipeline/db_pipeline.h"

namespace kestrova::report {

namespace {

// A data-bound element's text in the record: the fields of "ID+CRC" one after the other; nothing when a part
// names no field of the record.
std::optional<std::string> recordText(const DataBound& bound, const DesignFieldLookup& record)
{
    std::string_view fields = bound.dataField();
    std::string text;
    for (;;) {
        const auto plus = fields.find('+');
        const auto part = record(fields.substr(0, plus));
        if (!part)
            return std::nullopt;
        text += *part;
        if (plus == std::string_view::npos)
            return text;
        fields.remove_prefix(plus + 1);
    }
}

void addCrossedBox(const ReportElement& element, std::vector<DisplayItem>& items)
{
    const QRectF box(0, 0, static_cast<double>(element.width().micrometres()),
                     static_cast<double>(element.height().micrometres()));
    const PenSpec pen{QColor(200, 0, 0), 150, Qt::SolidLine};
    items.emplace_back(ShapeItem{element.name(), ShapeItem::Kind::Rectangle, box, QColor(), pen, 0});
    items.emplace_back(LineItem{element.name(), box.topLeft(), box.bottomRight(), pen});
    items.emplace_back(LineItem{element.name(), box.bottomLeft(), box.topRight(), pen});
}

} // namespace

// The element renderer reads fields through a pipeline; the designer hands it texts instead, so the pipeline
// it sees reads no records and is never asked.
struct DesignRenderer::Impl {
    NoRecords noRecords;
    TppDBPipeline noPipeline{noRecords};
    internal::FontCache fonts;
};

DesignRenderer::DesignRenderer() : impl_(std::make_unique<Impl>()) {}
DesignRenderer::~DesignRenderer() = default;

std::string DesignRenderer::placeholderText(const ReportElement& element)
{
    const auto* bound = dynamic_cast<const DataBound*>(&element);
    const std::string& field = bound ? bound->dataField() : std::string();
    return "[" + (field.empty() ? element.name() : field) + "]";
}

std::vector<DisplayItem> DesignRenderer::render(const ReportElement& element, const DesignFieldLookup* record)
{
    internal::RenderContext context{impl_->noPipeline, std::nullopt, 1, 1, 0, impl_->fonts};
    std::string content;
    if (const auto* bound = dynamic_cast<const DataBound*>(&element)) {
        const auto text = record ? recordText(*bound, *record) : std::nullopt;
        content = text ? *text : placeholderText(element);
        // Without a record a data check box shows its checked look, which says more than an empty box.
        if (!text && element.kind() == ElementKind::DBCheckBox)
            content = static_cast<const TmyDBCheckBox&>(element).booleanTrue();
    } else {
        content = internal::contentOf({&element, std::nullopt}, context);
    }
    const QPointF origin(-static_cast<double>(element.left().micrometres()),
                         -static_cast<double>(element.top().micrometres()));
    std::vector<DisplayItem> items;
    try {
        internal::renderElement(element, content, origin, context, items);
    } catch (const std::exception&) {
        items.clear();
        addCrossedBox(element, items);
    }
    return items;
}

} // namespace kestrova::report
