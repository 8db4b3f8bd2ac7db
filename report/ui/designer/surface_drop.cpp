/*
 * Handles data fields dragged onto the design surface. Entering accepts any data-field payload,
 * while moving and dropping also require geometry_.bandAt to find a band at the point. On a drop,
 * the position is converted into band micrometres, grid-snapped, clamped at zero and passed to
 * dataFieldDropCommand. The command is then pushed through the session, and if the push succeeds
 * the added element becomes the selection.
 */
#include "design_surface.h"

#include "designer_session.h"

#include "report/ui/data/data_field_drag.h"

#include <QDropEvent>
#include <QMimeData>

#include <cmath>

namespace kestrova::report::ui {

namespace {

bool carriesDataField(const QDropEvent& event)
{
    return event.mimeData() && dataFieldFromMimeData(*event.mimeData()).has_value();
}

} // namespace

void DesignSurface::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesDataField(*event))
        event->acceptProposedAction();
}

void DesignSurface::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesDataField(*event) && geometry_.bandAt(event->position(), true))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignSurface::dropEvent(QDropEvent* event)
{
    const auto field = event->mimeData() ? dataFieldFromMimeData(*event->mimeData()) : std::nullopt;
    const DesignGeometry::BandArea* area = geometry_.bandAt(event->position(), true);
    if (!field || !area) {
        event->ignore();
        return;
    }
    // A drop just outside a band (between two of them) lands on its nearest edge.
    const QPointF inBand = geometry_.toBand(area->kind, event->position());
    const auto grid = [this](double v) { return snap_.toGrid ? snapToGrid(v, snap_.gridStep) : v; };
    // A negative coordinate from a point above or left of the band becomes 0; for example, -300
    // gives 0 µm.
    const auto clampedLength = [](double micrometres) {
        return Length::micrometres(std::llround(std::max(0.0, micrometres)));
    };
    auto command = dataFieldDropCommand(*field, event->modifiers(), area->kind, clampedLength(grid(inBand.x())),
                                        clampedLength(grid(inBand.y())));
    event->acceptProposedAction();
    // The reference is taken while `command` still owns the command, because the pointer is moved
    // into tryPush on the next line.
    const EditCommand& added = *command;
    if (session_.tryPush(std::move(command)))
        session_.select({added.change().added.front()});
    // Focus returns to the surface so that arrow nudges and Escape reach it after the drop.
    setFocus();
}

} // namespace kestrova::report::ui
