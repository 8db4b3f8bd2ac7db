/*
 * Paints a flat push button instead of the style's look. The button's own code does the drawing: a
 * face fill that darkens while pressed and a grey one-pixel frame. A two-pixel inner frame appears
 * in the hot-track colour while the enabled button is under the mouse, otherwise in the highlight
 * colour while it has focus. The glyph and the caption are centred together as one block. Return
 * or Enter clicks the button.
 */
#include "bit_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace kestrova {

namespace {

constexpr int glyphSize = 16;
constexpr int glyphGap = 4;
constexpr int margin = 4;

} // namespace

BitButton::BitButton(const QString& caption, Glyph glyph, QWidget* parent) : QPushButton(caption, parent)
{
    setIcon(glyphIcon(glyph));
    // Hover tracking makes the button repaint as the mouse enters and leaves, so the hot-track
    // frame comes and goes.
    setAttribute(Qt::WA_Hover);
}

void BitButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The half-pixel inset puts a one-pixel pen on pixel centres, so the frame stays crisp and
    // inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), isDown() ? faceColor.darker(110) : faceColor);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(outer);
    const bool hot = isEnabled() && underMouse();
    if (hot || hasFocus()) {
        p.setPen(QPen(hot ? hotTrackColor : highlightColor, 2));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }

    // A caption too long for one line wraps, which is what the taller buttons are for.
    const int shift = isDown() ? 1 : 0;
    const int textFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // This is the caption's wrapping width. For example, an 89-pixel button leaves 89 - 8 - 16 - 4
    // = 61 pixels.
    const int available = width() - 2 * margin - glyphSize - glyphGap;
    const QRect textBounds = fontMetrics().boundingRect(QRect(0, 0, available, height()), textFlags, text());
    // This centres the glyph, gap and text as one block. For example, an 89-pixel button with
    // 40-pixel text gives (89 - 60) / 2 = 14. While pressed, the block moves one pixel right and
    // down.
    const int left = (width() - (glyphSize + glyphGap + textBounds.width())) / 2 + shift;
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&p, QRect(left, (height() - glyphSize) / 2 + shift, glyphSize, glyphSize), Qt::AlignCenter, mode);

    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect textRect(left + glyphSize + glyphGap, (height() - textBounds.height()) / 2 + shift, textBounds.width(),
                         textBounds.height());
    p.drawText(textRect, textFlags, text());
}

void BitButton::keyPressEvent(QKeyEvent* event)
{
    // The key is not passed to the base handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace kestrova
