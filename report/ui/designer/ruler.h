#pragma once

#include <QWidget>

#include <optional>

namespace kestrova::report::ui {

class DesignSurface;

// A ruler beside the design surface in millimetres (or inches), following its scrolling and marking the
// mouse's position. The horizontal ruler counts from the paper's left edge; the vertical one from each band's
// top, as element positions are given.
class Ruler : public QWidget {
    Q_OBJECT

public:
    static constexpr int thickness = 22;

    Ruler(Qt::Orientation orientation, const DesignSurface& surface, QWidget* parent = nullptr);

    bool inches() const { return inches_; }
    void setInches(bool on);
    // Where the surface's origin is, in this ruler's pixels (it moves as the view scrolls).
    void setOffset(int offset);
    // The mouse on the surface; nothing when it left.
    void setMousePosition(std::optional<QPointF> surfacePosition);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintScale(QPainter& painter, double from, double to, double zero);

    Qt::Orientation orientation_;
    const DesignSurface& surface_;
    bool inches_ = false;
    int offset_ = 0;
    std::optional<QPointF> cursor_;
};

} // namespace kestrova::report::ui
