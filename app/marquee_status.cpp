/*
 * A timer moves the text one pixel to the left on each tick. Each paint then draws a grey rule
 * along the top and the text at that offset.
 */
#include "marquee_status.h"

#include <QPainter>

namespace kestrova {

namespace {

constexpr int stepMilliseconds = 50;
const QColor textColor(0, 128, 0);

} // namespace

MarqueeStatus::MarqueeStatus(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    connect(&timer_, &QTimer::timeout, this, &MarqueeStatus::step);
    timer_.start(stepMilliseconds);
}

void MarqueeStatus::step()
{
    // Offset plus text width below zero means the text has fully left. For example, 80-pixel text
    // at offset -81 restarts at the right edge.
    if (--offset_ + fontMetrics().horizontalAdvance(text_) < 0)
        offset_ = width();
    update();
}

void MarqueeStatus::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(150, 150, 150));
    p.drawLine(0, 0, width(), 0);
    p.setPen(textColor);
    p.drawText(QRect(offset_, 0, fontMetrics().horizontalAdvance(text_) + 1, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text_);
}

} // namespace kestrova
