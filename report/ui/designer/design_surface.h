#pragma once

#include "design_geometry.h"
#include "element_drawings.h"
#include "snapping.h"

#include "report/commands/edit_command.h"
#include "report/model/element.h"

#include <QLineF>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace kestrova::report::ui {

class DesignerSession;

// The layout as it prints, to edit with mouse and keyboard: elements drawn by the design renderer (the
// printed pages' element rendering) on the page with its margins and bands; click, Shift/Ctrl+click and a
// rubber band select; dragging moves (snapping to the grid and to other elements, with guide lines) and the
// handles resize; band dividers set the bands' heights; arrow keys nudge by a grid step (with Ctrl by 0.1 mm);
// a double-click edits a label's caption in place. Every change is a command through the session.
class DesignSurface : public QWidget {
    Q_OBJECT

public:
    explicit DesignSurface(DesignerSession& session, QWidget* parent = nullptr);
    ~DesignSurface() override;

    double zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(double percent);
    // Pixels per micrometre at a zoom on this screen.
    double scaleAt(double percent) const;
    const DesignGeometry& designGeometry() const { return geometry_; }

    const SnapSettings& snapSettings() const { return snap_; }
    void setSnapSettings(const SnapSettings& settings);
    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool on);

    // The next click or drag on a band places an element of this kind; nothing selects.
    std::optional<ElementKind> placingKind() const { return placingKind_; }
    void setPlacingKind(std::optional<ElementKind> kind);

    // Moves the selection by whole grid steps, or by 0.1 mm steps when `fine`.
    void nudge(int across, int down, bool fine);
    void selectAll();
    // The band that pastes and new elements go to: the first selected element's, else the detail band's.
    BandKind targetBand() const;

    QSize sizeHint() const override;

signals:
    // The mouse's position on the surface, for the rulers; nothing when it left.
    void cursorMoved(std::optional<QPointF> position);
    void zoomChanged(double percent);
    // A placing tool was used or cancelled.
    void placingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A data field from the data tree dropped on a band becomes a data text bound to it (a data barcode with
    // the data barcode modifier held).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class DragKind { None, Pending, Move, Resize, Rubber, Place, Divider };
    // Handles clockwise from the top left corner.
    enum Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

    struct Hit {
        const ReportElement* element = nullptr;
        BandKind band = BandKind::Detail;
    };
    struct Drag {
        DragKind kind = DragKind::None;
        QPointF start;
        QPointF current;
        BandKind band = BandKind::Detail;
        std::string primary;
        std::vector<ElementPlacement> startBounds; // the selection's boxes when the drag began
        int handle = -1;
        Length bandHeight; // the band's height when its divider was grabbed
        bool additive = false;
    };

    void relayout();
    void onModelChanged(const ModelChange& change);
    std::optional<Hit> elementAt(QPointF point) const;
    std::optional<std::pair<std::string, int>> handleAt(QPointF point) const;
    QRectF rectOf(const ReportElement& element) const;
    std::vector<QRectF> otherBoxes(BandKind kind) const;
    std::vector<QRectF> handleRects(const QRectF& rect) const;

    void paintBand(QPainter& painter, const DesignGeometry::BandArea& area);
    void paintElements(QPainter& painter, const DesignGeometry::BandArea& area, std::size_t column, double x);
    void paintSelection(QPainter& painter);

    void startDrag(QPointF point, Qt::KeyboardModifiers modifiers);
    void dragMove();
    void dragResize();
    void dragDivider();
    void finishRubberBand();
    void finishPlacing();
    void editCaption(const ReportElement& element);
    void commitCaption();
    void updateCursor(QPointF point);

    DesignerSession& session_;
    ElementDrawings drawings_;
    DesignGeometry geometry_;
    double zoomPercent_ = 100;
    SnapSettings snap_;
    bool showGrid_ = true;
    std::optional<ElementKind> placingKind_;
    Drag drag_;
    std::vector<QLineF> guides_; // surface pixels, while a drag snaps
    QPointer<QLineEdit> captionEditor_;
    std::string captionElement_;
};

} // namespace kestrova::report::ui
