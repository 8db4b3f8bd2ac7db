#pragma once

#include "page_tile_cache.h"
#include "zoom.h"

#include "report/render/output_device.h"

#include <QAbstractScrollArea>
#include <QRectF>

#include <functional>
#include <map>
#include <vector>

namespace kestrova::report::ui {

// A marked area of a page, in micrometres: a search match; the current one is marked more strongly.
struct Highlight {
    QRectF area;
    bool current = false;
};

// The pages of a report one below the other, scrolled continuously. Only the pages in view are asked of the
// page source, and only the parts in view are rasterised, in tiles kept in a cache with a memory bound, at
// the screen's device pixel ratio, so every zoom draws sharp. All pages take the size given with the source:
// a report has one paper size.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr std::size_t defaultCacheBytes = 48u << 20;
    // Free room around and between the pages, in logical pixels.
    static constexpr int pageGap = 12;

    explicit PageView(QWidget* parent = nullptr, std::size_t cacheBytes = defaultCacheBytes);

    // The source must outlive the view or be replaced first; nullptr shows nothing.
    void setPageSource(PageSource* source, QSizeF pageSize);
    int pageCount() const { return pageCount_; }

    // The page the operator is at, from 0: the one set by the last navigation, or after scrolling the one
    // that fills most of the window.
    int currentPage() const { return current_; }
    void goToPage(int index);
    // Brings an area of a page (micrometres) into view: the whole page when it fits the window, else the area
    // in the middle of the window; an area in view stays where it is.
    void ensureVisible(int page, const QRectF& area);

    const Zoom& zoom() const { return zoom_; }
    void setZoom(const Zoom& zoom);
    // The percentage the pages are drawn at now.
    double percent() const { return percent_; }
    void zoomIn();
    void zoomOut();

    // The marks of a page in view, asked for at every paint.
    using HighlightSource = std::function<std::vector<Highlight>(int page)>;
    void setHighlightSource(HighlightSource source);

    const PageTileCache& tileCache() const { return tiles_; }

signals:
    void currentPageChanged(int index);
    void zoomChanged();
    // A page could not be made; its message (a script error with its line and column, ...). Sent once per page.
    void pageFailed(int index, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pitch() const;
    double pageTop(int index) const;
    QRectF pageRect(int index) const; // in viewport coordinates
    std::vector<int> pagesInView() const;
    void updateGeometry(); // percent, scroll ranges
    void keepPosition(const std::function<void()>& change);
    void setCurrent(int index);
    void paintPage(QPainter& painter, int index);
    void paintTiles(QPainter& painter, int index, const QRectF& rect);
    QImage renderTile(const Page& page, int column, int row, QSize size) const;
    void paintFailure(QPainter& painter, const QRectF& rect, const QString& message) const;
    void paintHighlights(QPainter& painter, int index, const QRectF& rect) const;

    PageSource* source_ = nullptr;
    int pageCount_ = 0;
    QSizeF pageSize_;
    Zoom zoom_;
    double percent_ = 100;
    int current_ = 0;
    bool navigating_ = false;
    PageTileCache tiles_;
    HighlightSource highlights_;
    std::map<int, QString> failures_;
};

} // namespace kestrova::report::ui
