/*
 * Draws the layout and keeps its geometry and in-place caption editing up to date. The constructor
 * connects the session's signals: model changes either rebuild the DesignGeometry through
 * `relayout` or only repaint, and `drawings_` caches each element's rendering per column.
 * `paintEvent` paints the background, sheet and margin lines, then each exposed band (grid,
 * elements for each column, divider), then the selection with handles, the snap guides and any
 * rubber-band or placing rectangle on top. A caption edit uses a temporary QLineEdit and ends as a
 * SetPropertyCommand pushed to the session.
 */
#include "design_surface.h"

#include "designer_session.h"

#include "common/cp874.h"
#include "report/model/report_definition.h"
#include "report/render/page_painter.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrova::report::ui {

namespace {

constexpr double handleSize = 6; // pixels
// Further label columns are drawn faded. They show the same band elements drawn for another column
// index.
constexpr double furtherColumnOpacity = 0.35;
constexpr double minimumGridSpacing = 6; // pixels between grid dots, below which the grid is left out

QString bandCaption(BandKind kind)
{
    // The caption is the band kind's enum name, read as Latin-1.
    return QString::fromLatin1(enumName(kind).data(), static_cast<int>(enumName(kind).size()));
}

} // namespace

DesignSurface::DesignSurface(DesignerSession& session, QWidget* parent)
    : QWidget(parent), session_(session), drawings_(session)
{
    // Strong focus is needed for key presses. Mouse tracking reports moves made without a button
    // held. The paint is opaque because `paintEvent` fills the whole exposed rectangle.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&session_, &DesignerSession::changed, this, &DesignSurface::onModelChanged);
    connect(&session_, &DesignerSession::selectionChanged, this, qOverload<>(&QWidget::update));
    // On a record change every cached drawing is dropped, not only the changed ones, and the
    // surface repaints.
    connect(&session_, &DesignerSession::recordChanged, this, [this] {
        drawings_.clear();
        update();
    });
    relayout();
}

DesignSurface::~DesignSurface() = default;

double DesignSurface::scaleAt(double percent) const
{
    // There are 25400 micrometres to an inch. At 100 % and 96 dpi this gives about 0.00378 pixels
    // per micrometre, so a 210 mm sheet is about 794 pixels wide.
    return percent / 100.0 * logicalDpiX() / 25400.0;
}

void DesignSurface::setZoomPercent(double percent)
{
    // The zoom is clamped to 10–800 %. An unchanged value returns before the relayout and emits
    // nothing.
    percent = std::clamp(percent, 10.0, 800.0);
    if (percent == zoomPercent_)
        return;
    zoomPercent_ = percent;
    relayout();
    emit zoomChanged(percent);
}

void DesignSurface::setSnapSettings(const SnapSettings& settings)
{
    snap_ = settings;
    update();
}

void DesignSurface::setShowGrid(bool on)
{
    showGrid_ = on;
    update();
}

void DesignSurface::setPlacingKind(std::optional<ElementKind> kind)
{
    placingKind_ = kind;
    setCursor(kind ? Qt::CrossCursor : Qt::ArrowCursor);
}

QSize DesignSurface::sizeHint() const
{
    return geometry_.size().toSize();
}

void DesignSurface::relayout()
{
    // Rebuilds the whole geometry from the report. Both the minimum size and the actual size are
    // set, so the scroll area holds the sheet plus its gutter.
    geometry_ = DesignGeometry(session_.report(), scaleAt(zoomPercent_));
    const QSize size = geometry_.size().toSize();
    setMinimumSize(size);
    resize(size);
    update();
}

void DesignSurface::onModelChanged(const ModelChange& change)
{
    // The cache is updated before any repaint. Only changes to the whole report or to bands move
    // the geometry; other changes just repaint.
    drawings_.apply(change);
    if (change.everything || change.report || !change.bands.empty())
        relayout();
    else
        update();
}

BandKind DesignSurface::targetBand() const
{
    const auto& selection = session_.selection();
    if (!selection.empty())
        if (const ReportElement* element = session_.report().findElement(selection.front()))
            return const_cast<TppReport&>(session_.report()).bandOf(*element)->kind();
    // With no usable selection: Detail when that band exists or when the report has no bands at
    // all, otherwise the first band.
    if (session_.report().band(BandKind::Detail) || session_.report().bands().empty())
        return BandKind::Detail;
    return session_.report().bands().front()->kind();
}

QRectF DesignSurface::rectOf(const ReportElement& element) const
{
    const Band* band = const_cast<TppReport&>(session_.report()).bandOf(element);
    // An element that is in no band gives an empty rectangle.
    return band ? geometry_.elementRect(band->kind(), element.bounds()) : QRectF();
}

std::vector<QRectF> DesignSurface::handleRects(const QRectF& rect) const
{
    const double h = handleSize;
    const auto at = [h](double x, double y) { return QRectF(x - h / 2, y - h / 2, h, h); };
    const QPointF c = rect.center();
    // The order matches the `Handle` enum, clockwise from the top left, so an index into this
    // vector is a `Handle` value.
    return {at(rect.left(), rect.top()),    at(c.x(), rect.top()),           at(rect.right(), rect.top()),
            at(rect.right(), c.y()),        at(rect.right(), rect.bottom()), at(c.x(), rect.bottom()),
            at(rect.left(), rect.bottom()), at(rect.left(), c.y())};
}

void DesignSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Mid));
    const QRectF sheet = geometry_.sheet();
    // The shadow, offset 3 px, is painted before the sheet, so only its lower and right strips
    // show.
    painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
    painter.fillRect(sheet, Qt::white);

    painter.setPen(QPen(QColor(160, 160, 220), 0, Qt::DashLine));
    painter.drawLine(QPointF(geometry_.marginLeft(), sheet.top()), QPointF(geometry_.marginLeft(), sheet.bottom()));
    painter.drawLine(QPointF(geometry_.marginRight(), sheet.top()), QPointF(geometry_.marginRight(), sheet.bottom()));
    // These lines mark where the top and bottom margins meet the bands.
    if (!geometry_.bands().empty()) {
        const double top = geometry_.bands().front().area.top();
        const double bottom = geometry_.bands().back().divider.bottom();
        painter.drawLine(QPointF(sheet.left(), top), QPointF(sheet.right(), top));
        painter.drawLine(QPointF(sheet.left(), bottom), QPointF(sheet.right(), bottom));
    }

    for (const DesignGeometry::BandArea& area : geometry_.bands())
        if (event->rect().intersects(area.area.united(area.divider).toAlignedRect().adjusted(-2000, 0, 2000, 0)))
            paintBand(painter, area);
    paintSelection(painter);

    painter.setPen(QPen(QColor(220, 0, 160), 0));
    for (const QLineF& guide : guides_)
        painter.drawLine(guide);
    if (drag_.kind == DragKind::Rubber || drag_.kind == DragKind::Place) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(drag_.start, drag_.current).normalized());
    }
}

void DesignSurface::paintBand(QPainter& painter, const DesignGeometry::BandArea& area)
{
    const double scale = geometry_.scale();
    // The grid is left out when its dots would fall closer than 6 px. For example, a 1000 µm step
    // at 96 dpi and 100 % is about 3.8 px and is skipped; at 200 % it is about 7.6 px and is
    // drawn.
    if (showGrid_ && snap_.gridStep * scale >= minimumGridSpacing) {
        painter.setPen(QPen(QColor(190, 190, 190), 0));
        const double step = snap_.gridStep * scale;
        QList<QPointF> dots;
        // The 0.1 px allowance keeps a last row or column that lies on the edge despite rounding
        // in the repeated additions.
        for (double y = area.area.top(); y <= area.area.bottom() + 0.1; y += step)
            for (double x = area.area.left(); x <= area.area.right() + 0.1; x += step)
                dots.push_back(QPointF(x, y));
        painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    }
    paintElements(painter, area, 0, area.area.left());
    // Further columns are painted only for the detail band. `columnOffsets` is empty unless the
    // report has more than one column.
    if (area.kind == BandKind::Detail) {
        painter.save();
        painter.setOpacity(furtherColumnOpacity);
        for (std::size_t column = 0; column < geometry_.columnOffsets().size(); ++column)
            paintElements(painter, area, column + 1, geometry_.columnOffsets()[column]);
        painter.restore();
    }

    const QRectF divider = area.divider;
    painter.fillRect(divider, QColor(225, 225, 232));
    painter.setPen(QColor(150, 150, 165));
    painter.drawLine(divider.topLeft(), divider.topRight());
    painter.drawLine(divider.bottomLeft(), divider.bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(divider.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("\u25B2 ") + bandCaption(area.kind));
}

void DesignSurface::paintElements(QPainter& painter, const DesignGeometry::BandArea& area, std::size_t column, double x)
{
    const Band* band = session_.report().band(area.kind);
    if (!band)
        return;
    const double scale = geometry_.scale();
    for (const auto& element : band->elements()) {
        QRectF rect = geometry_.elementRect(area.kind, element->bounds());
        // `elementRect` places the element in the first column. Shifting it by x less the area's
        // left edge moves it into the column being drawn.
        rect.translate(x - area.area.left(), 0);
        painter.save();
        if (!element->visible())
            painter.setOpacity(painter.opacity() * 0.4);
        painter.setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        // A cached picture is placed at the pixel-rounded corner, less its margin. Without one,
        // the drawing is painted from the element's corner at the current scale.
        if (const QImage* picture = drawings_.picture(*element, column, scale)) {
            const double m = ElementDrawings::margin;
            painter.drawImage(QPointF(std::round(rect.left()) - m, std::round(rect.top()) - m), *picture);
        } else {
            painter.translate(rect.topLeft());
            drawPage(painter, drawings_.drawing(*element, column), scale);
        }
        painter.restore();
    }
}

void DesignSurface::paintSelection(QPainter& painter)
{
    const QColor highlight = palette().color(QPalette::Highlight);
    for (const ReportElement* element : session_.selectedElements()) {
        const QRectF rect = rectOf(*element);
        painter.setPen(QPen(highlight, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(highlight);
        for (const QRectF& handle : handleRects(rect))
            painter.drawRect(handle);
    }
}

void DesignSurface::editCaption(const ReportElement& element)
{
    // Any open editor is committed first, so at most one exists.
    commitCaption();
    auto* editor = new QLineEdit(this);
    editor->setObjectName(QStringLiteral("captionEditor"));
    // `std::get` throws when the Caption value does not hold a string. The stored text is CP874
    // and is shown as UTF-8.
    const auto caption = std::get<std::string>(element.propertyValue("Caption"));
    editor->setText(QString::fromStdString(cp874ToUtf8(caption)));
    // The editor is grown 2 px around the element, and is at least 80 px wide and one line edit
    // high.
    editor->setGeometry(
        rectOf(element)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2)
            .united(QRect(rectOf(element).topLeft().toPoint(), QSize(80, editor->sizeHint().height()))));
    editor->selectAll();
    editor->show();
    editor->setFocus();
    // The element is remembered by name, so `commitCaption` looks it up again and does nothing if
    // it is gone.
    captionElement_ = element.name();
    captionEditor_ = editor;
    connect(editor, &QLineEdit::editingFinished, this, &DesignSurface::commitCaption);
}

void DesignSurface::commitCaption()
{
    if (!captionEditor_)
        return;
    // The pointer is cleared before hiding: hiding a focused editor can emit `editingFinished`
    // again, and that re-entered call stops at the null check.
    QLineEdit* editor = captionEditor_;
    captionEditor_ = nullptr;
    const QString text = editor->text();
    editor->hide();
    // Deletion is deferred because this can run inside the editor's own signal.
    editor->deleteLater();
    setFocus();
    const ReportElement* element = session_.report().findElement(captionElement_);
    if (!element)
        return;
    // A throw from the conversion or the push is reported through the session's error signal
    // instead of leaving the slot.
    try {
        const std::string caption = utf8ToCp874(text.toStdString());
        // Only a changed caption makes an undo step.
        if (caption != std::get<std::string>(element->propertyValue("Caption")))
            session_.push(std::make_unique<SetPropertyCommand>(captionElement_, "Caption", caption));
    } catch (const std::exception& error) {
        emit session_.errorRaised(QString::fromStdString(cp874ToUtf8(error.what())));
    }
}

} // namespace kestrova::report::ui
