/*
 * Puts the surface in a scroll area beside a corner square and two rulers in a two-by-two grid,
 * and keeps the rulers' offsets tied to where the scroll area places the surface. In the fitting
 * modes `fit` derives a percentage from the view's size. It runs again on each resize and on every
 * session change. A zoom change that `fit` did not make (`fitting_` false) switches the view to
 * Percent mode.
 */
#include "design_view.h"

#include "design_surface.h"
#include "designer_session.h"
#include "ruler.h"

#include "report/model/report_definition.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace kestrova::report::ui {

DesignView::DesignView(DesignerSession& session, QWidget* parent)
    : QWidget(parent), surface_(new DesignSurface(session)), scroll_(new QScrollArea(this))
{
    scroll_->setWidget(surface_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFrameShape(QFrame::NoFrame);
    horizontalRuler_ = new Ruler(Qt::Horizontal, *surface_, this);
    verticalRuler_ = new Ruler(Qt::Vertical, *surface_, this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* corner = new QWidget(this);
    corner->setFixedSize(Ruler::thickness, Ruler::thickness);
    layout->addWidget(corner, 0, 0);
    layout->addWidget(horizontalRuler_, 0, 1);
    layout->addWidget(verticalRuler_, 1, 0);
    layout->addWidget(scroll_, 1, 1);

    // The rulers follow the surface wherever the scroll area puts it.
    const auto follow = [this] {
        horizontalRuler_->setOffset(surface_->x());
        verticalRuler_->setOffset(surface_->y());
    };
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(surface_, &DesignSurface::cursorMoved, this, [this, follow](std::optional<QPointF> position) {
        follow();
        horizontalRuler_->setMousePosition(position);
        verticalRuler_->setMousePosition(position);
    });
    connect(surface_, &DesignSurface::zoomChanged, this, [this, follow] {
        follow();
        horizontalRuler_->update();
        verticalRuler_->update();
    });
    // A zoom by the wheel leaves the fitting modes.
    connect(surface_, &DesignSurface::zoomChanged, this, [this] {
        // `fitting_` marks zooms set by `fit`, so only other zooms, such as the wheel's, leave the
        // fitting modes.
        if (mode_ != ZoomMode::Percent && !fitting_) {
            mode_ = ZoomMode::Percent;
            emit zoomModeChanged(mode_);
        }
    });
    connect(&session, &DesignerSession::changed, this, [this] {
        // Every model change refits, since band heights and margins change the sheet's size.
        if (mode_ != ZoomMode::Percent)
            fit();
    });
}

void DesignView::setZoom(ZoomMode mode, double percent)
{
    mode_ = mode;
    if (mode == ZoomMode::Percent)
        surface_->setZoomPercent(percent);
    else
        fit();
    emit zoomModeChanged(mode_);
}

void DesignView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mode_ != ZoomMode::Percent)
        fit();
}

void DesignView::fit()
{
    const DesignGeometry& geometry = surface_->designGeometry();
    // The view's own size less the rulers: the scroll area's viewport may not have followed a resize yet.
    const QSize room = size() - QSize(Ruler::thickness, Ruler::thickness);
    // The gutters and dividers stay the same number of pixels at every zoom, so they are taken off
    // before dividing.
    const double gutters = 2 * DesignGeometry::gutter;
    const double dividers = DesignGeometry::dividerHeight * static_cast<double>(geometry.bands().size());
    // The sheet's parts that grow with the zoom, in micrometres.
    const double width = geometry.sheet().width() / geometry.scale();
    // Only the sheet's height without the dividers scales with the zoom.
    const double height = (geometry.sheet().height() - dividers) / geometry.scale();
    // 2 px are kept spare. For example, a room 1000 px wide with 96 px of gutters and a 210 mm
    // sheet gives (1000 − 96 − 2) / 210000 ≈ 0.004295 pixels per micrometre.
    double scale = (room.width() - gutters - 2) / width;
    if (mode_ == ZoomMode::WholePage)
        scale = std::min(scale, (room.height() - gutters - dividers - 2) / height);
    fitting_ = true;
    // The scale becomes a percentage of the 100 % scale. At 96 dpi, 0.004295 / 0.003780 × 100 ≈
    // 113.6 %. Negative room clamps to 0, which `setZoomPercent` raises to 10 %.
    surface_->setZoomPercent(std::max(scale, 0.0) / surface_->scaleAt(100) * 100);
    fitting_ = false;
}

} // namespace kestrova::report::ui
