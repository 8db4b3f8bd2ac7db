/*
 * Paints the bundled SVG logo over the widget's whole rectangle on every repaint, stretched
 * without keeping its proportions.
 */
#include "logo_image.h"

#include <QPainter>

namespace kestrova {

LogoImage::LogoImage(QWidget* parent) : QWidget(parent), logo_(QStringLiteral(":/kestrova/logo.svg"))
{
    logo_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void LogoImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    logo_.render(&p, rect());
}

} // namespace kestrova
