/*
 * Shows an address as a link: underlined, with a pointing-hand cursor and a window-text palette
 * colour that the enter and leave events switch between navy and bright blue. A left-button
 * release opens the label's text through the shared services.
 */
#include "url_label.h"

#include "services.h"

#include <QMouseEvent>

namespace kestrova {

namespace {

const QColor linkColor(0, 0, 128);
const QColor hoverColor(0, 0, 255);

} // namespace

UrlLabel::UrlLabel(const QString& address, FormServices& services, QWidget* parent)
    : QLabel(address, parent), services_(services)
{
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setTextColor(linkColor);
}

void UrlLabel::setTextColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void UrlLabel::enterEvent(QEnterEvent* event)
{
    setTextColor(hoverColor);
    QLabel::enterEvent(event);
}

void UrlLabel::leaveEvent(QEvent* event)
{
    setTextColor(linkColor);
    QLabel::leaveEvent(event);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label's rectangle is ignored, so a press that is dragged off the link
    // opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        services_.openWithDesktop(text());
    QLabel::mouseReleaseEvent(event);
}

} // namespace kestrova
