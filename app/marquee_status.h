#pragma once

#include <QTimer>
#include <QWidget>

namespace kestrova {

// A status line whose text scrolls from right to left, one pixel every 50 milliseconds, and starts again at the
// right edge once it has left on the left.
class MarqueeStatus : public QWidget {
public:
    MarqueeStatus(const QString& text, QWidget* parent);

    const QString& text() const { return text_; }
    // Where the text starts, relative to the left edge.
    int textOffset() const { return offset_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QString text_;
    int offset_ = 0;
    QTimer timer_;
};

} // namespace kestrova
