#pragma once

#include "report/commands/model_change.h"
#include "report/render/design_renderer.h"
#include "report/render/display_list.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <cstddef>
#include <memory>

namespace kestrova::report::ui {

class DesignerSession;

// The drawings of the elements as the surface shows them, made by the design renderer when first painted
// and kept until a change touches them: a move keeps them (they are drawn relative to the element's box),
// any other setting, a rename or a removal drops them; another record shown drops them all (clear()). Each
// drawing is also kept rasterised at the surface's zoom, so that a repaint while dragging many elements only
// copies pictures.
class ElementDrawings {
public:
    // Pixels the picture of an element reaches beyond its box on every side (line widths, overhanging text).
    static constexpr int margin = 4;

    explicit ElementDrawings(DesignerSession& session);

    // The element's drawing in column `column` of the detail band (0 for every other band).
    const Page& drawing(const ReportElement& element, std::size_t column);
    // The drawing rasterised at `scale` pixels per micrometre, its box's top left corner at (margin, margin);
    // nothing when the picture would be too large to keep (draw the drawing itself then).
    const QImage* picture(const ReportElement& element, std::size_t column, double scale);

    void apply(const ModelChange& change);
    void clear();

private:
    struct Entry {
        Page page;
        QImage picture;
        double pictureScale = 0;
    };

    static QString keyOf(std::string_view name, std::size_t column);
    Entry& entry(const ReportElement& element, std::size_t column);
    void drop(std::string_view name);

    DesignerSession& session_;
    DesignRenderer renderer_;
    QHash<QString, Entry> drawings_;
};

} // namespace kestrova::report::ui
