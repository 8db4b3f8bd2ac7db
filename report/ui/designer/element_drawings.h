#pragma once

#include "report/commands/model_change.h"
#include "report/render/design_renderer.h"
#include "report/render/display_list.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>

namespace kestrova::report::ui {

class DesignerSession;

// The drawings of the elements as the surface shows them, made by the design renderer when first painted
// and kept until a change touches them: a move keeps them (they are drawn relative to the element's box),
// any other setting, a rename or a removal drops them; another record shown drops them all (clear()).
class ElementDrawings {
public:
    explicit ElementDrawings(DesignerSession& session);

    // The element's drawing in column `column` of the detail band (0 for every other band).
    const Page& drawing(const ReportElement& element, std::size_t column);

    void apply(const ModelChange& change);
    void clear() { drawings_.clear(); }

private:
    static QString keyOf(std::string_view name, std::size_t column);
    void drop(std::string_view name);

    DesignerSession& session_;
    DesignRenderer renderer_;
    QHash<QString, Page> drawings_;
};

} // namespace kestrova::report::ui
