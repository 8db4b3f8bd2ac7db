/*
 * Lays out a report's pages in one vertical column inside a scroll area and paints only the pages
 * that reach the window. pitch, pageTop and pageRect turn a page index into viewport coordinates
 * from the effective percent and the scroll bar values, and pagesInView picks the pages to paint.
 * Each page is drawn from square tiles rendered on demand and kept in the byte-bounded tile cache.
 * The navigating_ flag marks scroll bar moves made by the code, so that scrollContentsBy leaves
 * the current page alone during them. A page whose rendering throws is remembered and shown as its
 * message from then on.
 */
#include "page_view.h"

#include "report/render/page_painter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kestrova::report::ui {

namespace {

// Tiles are squares of this many device pixels: a whole page at the usual zooms takes one to four of them.
constexpr int tileSize = 512;

const QColor deskColor(128, 128, 128);
const QColor shadowColor(64, 64, 64);
const QColor matchColor(255, 220, 0, 110);
const QColor currentMatchColor(255, 120, 0, 110);

} // namespace

PageView::PageView(QWidget* parent, std::size_t cacheBytes) : QAbstractScrollArea(parent), tiles_(cacheBytes)
{
    // With the vertical bar always shown, the viewport's width does not change as the content
    // becomes taller or shorter than the window, so a zoom fitted to that width is not thrown off
    // by a bar appearing or vanishing.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
}

void PageView::setPageSource(PageSource* source, QSizeF pageSize)
{
    source_ = source;
    pageCount_ = source ? source->pageCount() : 0;
    pageSize_ = pageSize;
    failures_.clear();
    tiles_.clear();
    // -1 differs from every index, so the goToPage(0) below always emits currentPageChanged, even
    // if the view was already at page 0 or the new source has no pages.
    current_ = -1;
    // Ranges come first because goToPage's setValue is clamped to the scroll range.
    updateGeometry();
    goToPage(0);
}

// The page height in logical pixels plus one gap: a page drawn 1000 pixels high gives a pitch of
// 1012.
double PageView::pitch() const
{
    return pageSize_.height() * pixelsPerMicrometre(percent_, logicalDpiY()) + pageGap;
}

double PageView::pageTop(int index) const
{
    return pageGap + index * pitch();
}

QRectF PageView::pageRect(int index) const
{
    const QSizeF size = pageSize_ * pixelsPerMicrometre(percent_, logicalDpiY());
    // A page that fits the width with a gap on each side is centred, and the horizontal range is
    // then 0; a wider page starts one gap in from the scrolled left edge. A 1000-pixel viewport
    // and an 800-pixel page give left 100.
    const double left = size.width() + 2 * pageGap <= viewport()->width() ? (viewport()->width() - size.width()) / 2
                                                                          : pageGap - horizontalScrollBar()->value();
    return {QPointF(left, pageTop(index) - verticalScrollBar()->value()), size};
}

std::vector<int> PageView::pagesInView() const
{
    std::vector<int> pages;
    if (pageCount_ == 0)
        return pages;
    const double top = verticalScrollBar()->value();
    const double bottom = top + viewport()->height();
    // Starts at the first page whose pitch band reaches the window's top, rounded down and kept at
    // 0 or more: pitch 1012 and bar value 1500 start at page 1.
    for (int index = std::max(0, static_cast<int>((top - pageGap) / pitch())); index < pageCount_; ++index) {
        if (pageTop(index) >= bottom)
            break;
        // pageTop plus pitch minus gap is the page's bottom edge, so a page of which only the gap
        // below it is in view is skipped.
        if (pageTop(index) + pitch() - pageGap > top)
            pages.push_back(index);
    }
    return pages;
}

void PageView::updateGeometry()
{
    percent_ = effectivePercent(zoom_, pageSize_, viewport()->size(), logicalDpiY(), pageGap);
    const double scale = pixelsPerMicrometre(percent_, logicalDpiY());
    const double contentHeight = pageGap + pageCount_ * pitch();
    const double contentWidth = pageSize_.width() * scale + 2 * pageGap;
    QScrollBar& vertical = *verticalScrollBar();
    // The range is how far the content exceeds the window, rounded up and never negative, so
    // content shorter than the window cannot scroll.
    vertical.setRange(0, std::max(0, static_cast<int>(std::ceil(contentHeight - viewport()->height()))));
    vertical.setPageStep(viewport()->height());
    QScrollBar& horizontal = *horizontalScrollBar();
    horizontal.setRange(0, std::max(0, static_cast<int>(std::ceil(contentWidth - viewport()->width()))));
    horizontal.setPageStep(viewport()->width());
    viewport()->update();
}

// Runs a change of the zoom or the window's size keeping the same spot of the current page at the top.
void PageView::keepPosition(const std::function<void()>& change)
{
    const int page = std::max(0, current_);
    // Fraction of a pitch the bar is past the anchor page's top. Page 3 with pitch 1012 starts at
    // 3048; at bar value 3300 this is 252/1012, and after a zoom to pitch 2024 the bar goes to
    // 6084 + 504 = 6588.
    const double within = (verticalScrollBar()->value() - pageTop(page)) / pitch();
    // The new scroll range may move the bar on the way; that is no scrolling by the operator.
    navigating_ = true;
    change();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(pageTop(page) + within * pitch())));
    navigating_ = false;
}

void PageView::setCurrent(int index)
{
    if (index == current_)
        return;
    current_ = index;
    emit currentPageChanged(index);
}

void PageView::goToPage(int index)
{
    if (pageCount_ == 0) {
        setCurrent(0);
        return;
    }
    index = std::clamp(index, 0, pageCount_ - 1);
    navigating_ = true;
    // The bar stops one gap above the page so its top gap shows; near the end setValue clamps to
    // the range, yet the current page is still the one asked for.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(pageTop(index) - pageGap)));
    navigating_ = false;
    setCurrent(index);
    viewport()->update();
}

void PageView::ensureVisible(int page, const QRectF& area)
{
    if (page < 0 || page >= pageCount_)
        return;
    const double scale = pixelsPerMicrometre(percent_, logicalDpiY());
    const QRectF onScreen(pageRect(page).topLeft() + area.topLeft() * scale, area.size() * scale);
    if (QRectF(viewport()->rect()).contains(onScreen)) {
        setCurrent(page);
        viewport()->update();
        return;
    }
    // A page that fits the window is shown whole.
    if (pitch() - pageGap <= viewport()->height()) {
        goToPage(page);
        return;
    }
    // Keeps scrollContentsBy from choosing another page before setCurrent below. An area centred
    // at y 900 in a 600-pixel window moves the bar down by 600.
    navigating_ = true;
    // An area out of view comes to the middle of the window, where the eye finds it.
    if (onScreen.top() < 0 || onScreen.bottom() > viewport()->height())
        verticalScrollBar()->setValue(
            verticalScrollBar()->value() +
            static_cast<int>(std::lround(onScreen.center().y() - viewport()->height() / 2.0)));
    if (onScreen.left() < 0 || onScreen.right() > viewport()->width())
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() +
            static_cast<int>(std::lround(onScreen.center().x() - viewport()->width() / 2.0)));
    navigating_ = false;
    setCurrent(page);
    viewport()->update();
}

void PageView::setZoom(const Zoom& zoom)
{
    keepPosition([&] {
        zoom_ = zoom;
        updateGeometry();
    });
    emit zoomChanged();
}

void PageView::zoomIn()
{
    // Steps from the percent drawn now, so from a fitted zoom it goes to the step above the fitted
    // percent and switches to Percentage.
    setZoom({Zoom::Fit::Percentage, zoomStepAbove(percent_)});
}

void PageView::zoomOut()
{
    setZoom({Zoom::Fit::Percentage, zoomStepBelow(percent_)});
}

void PageView::setHighlightSource(HighlightSource source)
{
    highlights_ = std::move(source);
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fitted zoom can change with the window's size; zoomChanged goes out only if the drawn
    // percent changed.
    const double before = percent_;
    keepPosition([this] { updateGeometry(); });
    if (percent_ != before)
        emit zoomChanged();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (navigating_)
        return;
    // After free scrolling the current page is the one that fills most of the window.
    int best = current_;
    double bestHeight = 0;
    for (int index : pagesInView()) {
        const QRectF shown = pageRect(index) & QRectF(viewport()->rect());
        // A later page must show more than half a pixel more to win, so an even split keeps the
        // earlier page; with no page in view current_ stays.
        if (shown.height() > bestHeight + 0.5) {
            best = index;
            bestHeight = shown.height();
        }
    }
    setCurrent(best);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One zoom step per wheel event whatever the delta's size; a purely horizontal delta zooms
    // neither way but is still accepted.
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    event->accept();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const auto scrollTo = [this](double value) {
        navigating_ = true;
        verticalScrollBar()->setValue(static_cast<int>(std::lround(value)));
        navigating_ = false;
    };
    switch (event->key()) {
    case Qt::Key_PageDown: goToPage(current_ + 1); break;
    case Qt::Key_PageUp: goToPage(current_ - 1); break;
    case Qt::Key_Home:
        if (control)
            goToPage(0);
        else
            scrollTo(pageTop(current_) - pageGap);
        break;
    // End lines up the end of the current page's trailing gap with the window's bottom: page 2 at
    // 2036, pitch 1012 and a 600-pixel window put the bar at 2448.
    case Qt::Key_End:
        if (control)
            goToPage(pageCount_ - 1);
        else
            scrollTo(pageTop(current_) + pitch() - viewport()->height());
        break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), deskColor);
    for (int index : pagesInView())
        paintPage(painter, index);
}

void PageView::paintPage(QPainter& painter, int index)
{
    const double ratio = viewport()->devicePixelRatioF();
    // The page's corner on a device pixel, so the tiles meet exactly and draw unblurred.
    const QRectF exact = pageRect(index);
    // With a ratio of 1.5, x 100.3 becomes device pixel 150.45, rounds to 150 and maps back to
    // 100.0 logical pixels.
    const QRectF rect(QPointF(std::round(exact.x() * ratio), std::round(exact.y() * ratio)) / ratio, exact.size());
    painter.fillRect(rect.translated(3, 3), shadowColor);
    painter.fillRect(rect, Qt::white);
    // A page that failed once is not asked of the source again, and no second pageFailed is sent
    // for it.
    if (const auto failure = failures_.find(index); failure != failures_.end()) {
        paintFailure(painter, rect, failure->second);
        return;
    }
    try {
        paintTiles(painter, index, rect);
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        // Stored before the signal, so a repaint while the message is shown finds the failure and
        // does not render again.
        failures_[index] = message;
        paintFailure(painter, rect, message);
        // Told after the paint, so that whoever shows the message does it outside painting.
        QTimer::singleShot(0, this, [this, index, message] { emit pageFailed(index, message); });
        return;
    }
    paintHighlights(painter, index, rect);
}

void PageView::paintTiles(QPainter& painter, int index, const QRectF& rect)
{
    const double ratio = viewport()->devicePixelRatioF();
    // Origin and size in device pixels; the size rounds up so the last row and column cover the
    // page's edge.
    const QPoint origin(static_cast<int>(std::lround(rect.x() * ratio)),
                        static_cast<int>(std::lround(rect.y() * ratio)));
    const QSize size(static_cast<int>(std::ceil(rect.width() * ratio)),
                     static_cast<int>(std::ceil(rect.height() * ratio)));
    const QRect visible = QRect(origin, size) & QRect(QPoint(0, 0), viewport()->size() * ratio);
    if (visible.isEmpty())
        return;
    std::shared_ptr<const Page> page;
    // Tile rows and columns under the visible part, counted from the page's origin: origin y -700
    // and a 900-pixel-high window give rows 700 / 512 = 1 to (899 + 700) / 512 = 3.
    for (int row = (visible.top() - origin.y()) / tileSize; row <= (visible.bottom() - origin.y()) / tileSize; ++row)
        for (int column = (visible.left() - origin.x()) / tileSize; column <= (visible.right() - origin.x()) / tileSize;
             ++column) {
            // Percent and ratio are part of the key, so a new zoom or screen gets tiles of its own
            // rather than rescaled ones.
            const TileKey key{index, percent_, ratio, column, row};
            QImage tile = tiles_.find(key);
            if (tile.isNull()) {
                if (!page)
                    page = source_->page(index);
                // Edge tiles are cut to the page: a page 1100 device pixels wide gets a last
                // column 76 pixels wide.
                tile = renderTile(*page, column, row,
                                  QSize(std::min(tileSize, size.width() - column * tileSize),
                                        std::min(tileSize, size.height() - row * tileSize)));
                tiles_.insert(key, tile);
            }
            painter.drawImage(QPointF(origin.x() + column * tileSize, origin.y() + row * tileSize) / ratio, tile);
        }
}

QImage PageView::renderTile(const Page& page, int column, int row, QSize size) const
{
    const double ratio = viewport()->devicePixelRatioF();
    QImage tile(size, QImage::Format_RGB32);
    tile.fill(Qt::white);
    {
        QPainter painter(&tile);
        painter.translate(-column * tileSize, -row * tileSize);
        drawPage(painter, page, pixelsPerMicrometre(percent_, logicalDpiY()) * ratio);
    }
    // Set after the painter has ended, so drawing worked in device pixels; the ratio then makes
    // drawImage draw the tile at its logical size.
    tile.setDevicePixelRatio(ratio);
    return tile;
}

void PageView::paintFailure(QPainter& painter, const QRectF& rect, const QString& message) const
{
    painter.save();
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(rect.adjusted(pageGap, pageGap, -pageGap, -pageGap), Qt::AlignCenter | Qt::TextWordWrap, message);
    painter.restore();
}

void PageView::paintHighlights(QPainter& painter, int index, const QRectF& rect) const
{
    if (!highlights_)
        return;
    const double scale = pixelsPerMicrometre(percent_, logicalDpiY());
    // The source is asked for each painted page at every paint; areas are in micrometres from the
    // page's top left.
    for (const Highlight& highlight : highlights_(index)) {
        const QRectF area(rect.topLeft() + highlight.area.topLeft() * scale, highlight.area.size() * scale);
        if (highlight.current) {
            painter.fillRect(area, currentMatchColor);
            painter.setPen(QPen(currentMatchColor.darker(150), 2));
            painter.drawRect(area.adjusted(-1, -1, 1, 1));
        } else {
            painter.fillRect(area, matchColor);
        }
    }
}

} // namespace kestrova::report::ui
