#pragma once

#include <QWidget>

class QScrollArea;

namespace kestrova::report::ui {

class DesignSurface;
class DesignerSession;
class Ruler;

// How the layout fills the view: the whole page, the page's width, or a fixed percentage.
enum class ZoomMode { WholePage, PageWidth, Percent };

// The design surface in a scrolling view with its two rulers; keeps a fitting zoom fitting as the view is
// resized.
class DesignView : public QWidget {
    Q_OBJECT

public:
    explicit DesignView(DesignerSession& session, QWidget* parent = nullptr);

    DesignSurface& surface() { return *surface_; }
    QScrollArea& scrollArea() { return *scroll_; }
    Ruler& horizontalRuler() { return *horizontalRuler_; }
    Ruler& verticalRuler() { return *verticalRuler_; }

    ZoomMode zoomMode() const { return mode_; }
    // With ZoomMode::Percent, `percent` is the zoom; the fitting modes work it out.
    void setZoom(ZoomMode mode, double percent = 100);

signals:
    void zoomModeChanged(ZoomMode mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    DesignSurface* surface_;
    QScrollArea* scroll_;
    Ruler* horizontalRuler_;
    Ruler* verticalRuler_;
    ZoomMode mode_ = ZoomMode::Percent;
    bool fitting_ = false;
};

} // namespace kestrova::report::ui
