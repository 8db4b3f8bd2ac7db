/*
 * Interprets mouse, keyboard and wheel input on the design surface. A left press lets startDrag
 * decide the gesture: placing a new element, resizing by a handle, moving a band divider, a rubber
 * band, or a pending move. It records the choice in drag_ together with the starting bounds. Each
 * mouse move dispatches on drag_.kind and pushes a command recomputed from those starting values.
 * The release finishes rubber bands and placements and resets drag_, and the undo stack's merging
 * is closed on both press and release. Positions arrive in widget pixels and become band
 * micrometres by dividing by geometry_.scale().
 */
#include "design_surface.h"

#include "designer_session.h"

#include "report/commands/element_commands.h"
#include "report/model/element_factory.h"
#include "report/model/report_definition.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kestrova::report::ui {

namespace {

// With Ctrl held, arrow keys move by this amount instead of the grid step.
constexpr double fineStep = 100; // micrometres: 0.1 mm
// Pixels the mouse must travel before a press becomes a drag; small, so that fine moves stay possible.
constexpr double dragThreshold = 3;
// Each wheel notch multiplies the zoom by this factor, or divides by it when scrolling the other
// way.
constexpr double wheelZoomFactor = 1.25;

// Element bounds as a rectangle in band micrometres, the form the snapping functions use.
QRectF boxInBand(const ElementBounds& b)
{
    return {static_cast<double>(b.left.micrometres()), static_cast<double>(b.top.micrometres()),
            static_cast<double>(b.width.micrometres()), static_cast<double>(b.height.micrometres())};
}

ElementBounds boundsOf(const QRectF& box)
{
    // Each value is rounded to the nearest micrometre; callers normalise the box first, so width
    // and height are never negative.
    const auto um = [](double value) { return Length::micrometres(std::llround(value)); };
    return {um(box.left()), um(box.top()), um(box.width()), um(box.height())};
}

std::string bandName(BandKind kind)
{
    // The name SetPropertyCommand uses to address a band: the kind's enum name followed by "Band".
    return std::string(enumName(kind)) + "Band";
}

} // namespace

std::optional<DesignSurface::Hit> DesignSurface::elementAt(QPointF point) const
{
    // The topmost first: later elements paint over earlier ones.
    for (auto area = geometry_.bands().rbegin(); area != geometry_.bands().rend(); ++area) {
        const Band* band = session_.report().band(area->kind);
        if (!band)
            continue;
        const auto& elements = band->elements();
        for (auto element = elements.rbegin(); element != elements.rend(); ++element)
            if (geometry_.elementRect(area->kind, (*element)->bounds()).adjusted(-2, -2, 2, 2).contains(point))
                return Hit{element->get(), area->kind};
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, int>> DesignSurface::handleAt(QPointF point) const
{
    // The const_cast is needed because selectedElements is called on a non-const session from this
    // const method.
    for (const ReportElement* element : const_cast<DesignerSession&>(session_).selectedElements()) {
        // The handle's position in handleRects is the number that updateCursor indexes its shape
        // table with and that dragResize compares with the handle constants.
        const auto handles = handleRects(rectOf(*element));
        for (std::size_t i = 0; i < handles.size(); ++i)
            if (handles[i].adjusted(-2, -2, 2, 2).contains(point))
                return std::pair{element->name(), static_cast<int>(i)};
    }
    return std::nullopt;
}

std::vector<QRectF> DesignSurface::otherBoxes(BandKind kind) const
{
    std::vector<QRectF> boxes;
    if (const Band* band = session_.report().band(kind))
        for (const auto& element : band->elements())
            if (!session_.isSelected(element->name()))
                boxes.push_back(boxInBand(element->bounds()));
    return boxes;
}

void DesignSurface::selectAll()
{
    std::vector<std::string> names;
    for (const auto& band : session_.report().bands())
        for (const auto& element : band->elements())
            names.push_back(element->name());
    session_.select(std::move(names));
}

void DesignSurface::nudge(int across, int down, bool fine)
{
    // The step is applied as it stands, without grid snapping. Example: Left with a 1000 µm grid
    // subtracts 1000 from each selected left edge.
    const double step = fine ? fineStep : snap_.gridStep;
    std::vector<ElementPlacement> placements;
    for (const ReportElement* element : session_.selectedElements()) {
        ElementBounds bounds = element->bounds();
        bounds.left += Length::micrometres(std::llround(across * step));
        bounds.top += Length::micrometres(std::llround(down * step));
        placements.push_back({element->name(), bounds});
    }
    // One command moves the whole selection; with nothing selected, nothing is pushed.
    if (!placements.empty())
        session_.tryPush(std::make_unique<MoveResizeCommand>(std::move(placements)));
}

void DesignSurface::mousePressEvent(QMouseEvent* event)
{
    commitCaption();
    setFocus();
    // Other buttons still commit the caption and take focus, but start no gesture.
    if (event->button() != Qt::LeftButton)
        return;
    // Merging is closed here and again on release, bracketing the commands that each mouse move
    // pushes.
    session_.undoStack().closeMerging();
    startDrag(event->position(), event->modifiers());
}

void DesignSurface::startDrag(QPointF point, Qt::KeyboardModifiers modifiers)
{
    // Resetting drag_ first means a press that matches no case below leaves the kind at None, so
    // later moves do nothing.
    drag_ = {};
    drag_.start = drag_.current = point;
    drag_.additive = modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
    // While placing, a press outside any band leaves the kind at None, so the release places
    // nothing.
    if (placingKind_) {
        if (const auto* area = geometry_.bandAt(point, true)) {
            drag_.kind = DragKind::Place;
            drag_.band = area->kind;
        }
        return;
    }
    // Handles are ignored on a Shift or Ctrl press, so clicking a handle then toggles the element
    // instead of resizing it.
    if (const auto handle = handleAt(point); handle && !drag_.additive) {
        const ReportElement* element = session_.report().findElement(handle->first);
        drag_.kind = DragKind::Resize;
        drag_.primary = element->name();
        drag_.band = const_cast<TppReport&>(session_.report()).bandOf(*element)->kind();
        drag_.handle = handle->second;
        // A resize records only the one element whose handle was grabbed.
        drag_.startBounds = {{element->name(), element->bounds()}};
        return;
    }
    // Dividers are tested after handles, so a handle lying over a divider wins.
    if (const auto divider = geometry_.dividerAt(point)) {
        drag_.kind = DragKind::Divider;
        drag_.band = *divider;
        // The starting height is kept because dragDivider adds the total pointer travel to it, not
        // per-event steps.
        drag_.bandHeight = session_.report().band(*divider)->height();
        return;
    }
    const auto hit = elementAt(point);
    // Pressing on empty space starts a rubber band; without Shift or Ctrl the old selection is
    // cleared at once.
    if (!hit) {
        drag_.kind = DragKind::Rubber;
        if (!drag_.additive)
            session_.select({});
        return;
    }
    const std::string& name = hit->element->name();
    std::vector<std::string> selection = session_.selection();
    // A modified click toggles the element in or out of the selection and starts no drag.
    if (drag_.additive) {
        if (session_.isSelected(name))
            std::erase(selection, name);
        else
            selection.push_back(name);
        session_.select(std::move(selection));
        return;
    }
    // Clicking an unselected element selects it alone; clicking one already selected keeps the
    // whole group so it can be moved together.
    if (!session_.isSelected(name))
        session_.select({name});
    else if (selection.front() != name) {
        // The element grabbed leads the drag and snaps; it becomes the first selected.
        std::erase(selection, name);
        selection.insert(selection.begin(), name);
        session_.select(std::move(selection));
    }
    // The gesture stays Pending until the pointer travels dragThreshold pixels, so a plain click
    // pushes no move.
    drag_.kind = DragKind::Pending;
    drag_.primary = name;
    drag_.band = hit->band;
    // dragMove snaps only the front entry and shifts every other entry by the same delta.
    for (const ReportElement* element : session_.selectedElements())
        drag_.startBounds.push_back({element->name(), element->bounds()});
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // Emitted on every move, whether or not a drag is under way.
    emit cursorMoved(point);
    // Without the left button held, or with no gesture, the move only updates the cursor shape.
    if (!event->buttons().testFlag(Qt::LeftButton) || drag_.kind == DragKind::None) {
        updateCursor(point);
        return;
    }
    drag_.current = point;
    switch (drag_.kind) {
    case DragKind::Pending:
        // Example: a movement of 2 pixels across and 1 down has a Manhattan length of 3, which
        // turns the press into a move.
        if ((point - drag_.start).manhattanLength() >= dragThreshold) {
            drag_.kind = DragKind::Move;
            dragMove();
        }
        break;
    case DragKind::Move: dragMove(); break;
    case DragKind::Resize: dragResize(); break;
    case DragKind::Divider: dragDivider(); break;
    case DragKind::Rubber:
    // Rubber bands and placements only repaint here; their result is computed on release.
    case DragKind::Place: update(); break;
    case DragKind::None: break;
    }
}

void DesignSurface::dragMove()
{
    const double scale = geometry_.scale();
    // The delta runs from the press, not from the last event, converted from pixels to
    // micrometres. At a scale of 0.004, for example, 40 pixels become 10000 µm.
    const QPointF delta = (drag_.current - drag_.start) / scale;
    const QRectF primary = boxInBand(drag_.startBounds.front().bounds);
    const std::vector<QRectF> others = otherBoxes(drag_.band);
    const SnapResult snapped = snapMove(primary, delta, others, snap_);
    // The copy is taken from the starting bounds, so repeated pushes replace earlier positions
    // instead of accumulating.
    std::vector<ElementPlacement> placements = drag_.startBounds;
    for (ElementPlacement& placement : placements) {
        // Every element receives the same rounded delta, so the group keeps its arrangement.
        placement.bounds.left += Length::micrometres(std::llround(snapped.delta.x()));
        placement.bounds.top += Length::micrometres(std::llround(snapped.delta.y()));
    }
    guides_.clear();
    const QPointF origin = geometry_.band(drag_.band)->area.topLeft();
    for (const QLineF& guide : snapped.guides)
        guides_.emplace_back(origin + guide.p1() * scale, origin + guide.p2() * scale);
    session_.tryPush(std::make_unique<MoveResizeCommand>(std::move(placements)));
    update();
}

void DesignSurface::dragResize()
{
    const double scale = geometry_.scale();
    // The pointer position is taken in band micrometres.
    const QPointF point = geometry_.toBand(drag_.band, drag_.current);
    QRectF box = boxInBand(drag_.startBounds.front().bounds);
    const std::vector<QRectF> others = otherBoxes(drag_.band);
    guides_.clear();
    const QPointF origin = geometry_.band(drag_.band)->area.topLeft();
    // The lambda captures `box` by reference, so an edge set earlier in this call already affects
    // the guides of a later one.
    const auto edge = [&](double value, bool vertical) {
        const EdgeSnap snapped = snapEdge(value, vertical, box, others, snap_);
        for (const QLineF& guide : snapped.guides)
            guides_.emplace_back(origin + guide.p1() * scale, origin + guide.p2() * scale);
        return snapped.position;
    };
    const int h = drag_.handle;
    if (h == TopLeft || h == Left || h == BottomLeft)
        box.setLeft(std::min(edge(point.x(), true), box.right()));
    if (h == TopRight || h == Right || h == BottomRight)
        box.setRight(std::max(edge(point.x(), true), box.left()));
    if (h == TopLeft || h == Top || h == TopRight)
        box.setTop(std::min(edge(point.y(), false), box.bottom()));
    if (h == BottomLeft || h == Bottom || h == BottomRight)
        box.setBottom(std::max(edge(point.y(), false), box.top()));
    // Only the element whose handle was grabbed is resized, addressed by its name.
    session_.tryPush(std::make_unique<MoveResizeCommand>(drag_.primary, boundsOf(box)));
    update();
}

void DesignSurface::dragDivider()
{
    const double moved = (drag_.current.y() - drag_.start.y()) / geometry_.scale();
    // Example: a height of 20000 µm dragged up by 25000 µm clamps to 0 before grid snapping.
    const double height = std::max(0.0, static_cast<double>(drag_.bandHeight.micrometres()) + moved);
    const double snapped = snap_.toGrid ? snapToGrid(height, snap_.gridStep) : height;
    // The band's height is set through its "Height" property on the object that bandName names.
    session_.tryPush(std::make_unique<SetPropertyCommand>(bandName(drag_.band), "Height",
                                                          Length::micrometres(std::llround(snapped))));
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release point becomes the final corner for rubber bands and placements.
    drag_.current = event->position();
    if (drag_.kind == DragKind::Rubber)
        finishRubberBand();
    else if (drag_.kind == DragKind::Place)
        finishPlacing();
    // Moves, resizes and divider drags were already pushed during the moves, so for them the
    // release only clears state.
    drag_ = {};
    guides_.clear();
    session_.undoStack().closeMerging();
    update();
}

void DesignSurface::finishRubberBand()
{
    // The band is compared in widget pixels with each element's rect across every band. Touching
    // an element is enough to select it; full containment is not required.
    const QRectF band = QRectF(drag_.start, drag_.current).normalized();
    // A modified rubber band adds to the current selection, skipping names already in it.
    std::vector<std::string> selection = drag_.additive ? session_.selection() : std::vector<std::string>{};
    for (const auto& b : session_.report().bands())
        for (const auto& element : b->elements())
            if (band.intersects(geometry_.elementRect(b->kind(), element->bounds())) &&
                std::ranges::find(selection, element->name()) == selection.end())
                selection.push_back(element->name());
    session_.select(std::move(selection));
}

void DesignSurface::finishPlacing()
{
    const ElementKind kind = *placingKind_;
    auto element = elementClass(kind).create();
    const QPointF from = geometry_.toBand(drag_.band, drag_.start);
    const QPointF to = geometry_.toBand(drag_.band, drag_.current);
    const auto grid = [this](double v) { return snap_.toGrid ? snapToGrid(v, snap_.gridStep) : v; };
    ElementBounds bounds = element->bounds();
    // A real drag builds the box from both corners, each grid-snapped and normalised, so any drag
    // direction works. A click keeps the class's default size and moves only the top-left corner
    // to the snapped press point.
    if ((drag_.current - drag_.start).manhattanLength() >= dragThreshold) {
        const QRectF box =
            QRectF(QPointF(grid(from.x()), grid(from.y())), QPointF(grid(to.x()), grid(to.y()))).normalized();
        bounds = boundsOf(box);
    } else {
        bounds.left = Length::micrometres(std::llround(grid(from.x())));
        bounds.top = Length::micrometres(std::llround(grid(from.y())));
    }
    element->setBounds(bounds);
    // A new label gets its class's name prefix as its caption.
    if (kind == ElementKind::Label)
        element->setPropertyValue("Caption", std::string(elementClass(kind).namePrefix));
    auto command = std::make_unique<AddElementCommand>(drag_.band, std::move(element));
    // The reference is taken before ownership moves into tryPush.
    AddElementCommand& added = *command;
    // Placing mode ends whether or not the push succeeds.
    setPlacingKind(std::nullopt);
    emit placingFinished();
    if (session_.tryPush(std::move(command)))
        session_.select({added.change().added.front()});
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto hit = elementAt(event->position());
    if (hit && hit->element->kind() == ElementKind::Label)
        editCaption(*hit->element);
}

void DesignSurface::updateCursor(QPointF point)
{
    // The cursor is left unchanged while placing.
    if (placingKind_)
        return;
    if (const auto handle = handleAt(point)) {
        static constexpr Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                                     Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                     Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        // Eight shapes, one for each handle index returned by handleAt.
        setCursor(shapes[handle->second]);
    } else if (geometry_.dividerAt(point)) {
        setCursor(Qt::SplitVCursor);
    } else {
        setCursor(elementAt(point) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
}

void DesignSurface::keyPressEvent(QKeyEvent* event)
{
    const bool fine = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Left: nudge(-1, 0, fine); return;
    case Qt::Key_Right: nudge(1, 0, fine); return;
    case Qt::Key_Up: nudge(0, -1, fine); return;
    case Qt::Key_Down: nudge(0, 1, fine); return;
    // Escape cancels placing first, and clears the selection only when nothing is being placed.
    case Qt::Key_Escape:
        if (placingKind_) {
            setPlacingKind(std::nullopt);
            emit placingFinished();
        } else {
            session_.select({});
        }
        return;
    default: break;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // Keys not handled above go to the base class.
    QWidget::keyPressEvent(event);
}

void DesignSurface::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Without Ctrl the event is ignored, so it propagates to the parent.
        event->ignore();
        return;
    }
    // The integer division counts whole notches of 120: two notches zoom by 1.25² = 1.5625, and a
    // delta under 120 does nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoomPercent(zoomPercent_ * std::pow(wheelZoomFactor, steps));
    event->accept();
}

void DesignSurface::leaveEvent(QEvent* event)
{
    // An empty position tells listeners that the mouse has left the surface.
    emit cursorMoved(std::nullopt);
    QWidget::leaveEvent(event);
}

} // namespace kestrova::report::ui
