#pragma once

#include "report/model/report_definition.h"

#include <QSize>
#include <QSizeF>

#include <span>

namespace kestrova::report::ui {

// How big the preview draws its pages: fitted to the window (whole page, page width) or at a percentage of
// their printed size, 100 percent being the page's real size at the screen's logical resolution.
struct Zoom {
    enum class Fit { WholePage, PageWidth, Percentage };
    Fit fit = Fit::WholePage;
    double percent = 100; // with Fit::Percentage

    bool operator==(const Zoom&) const = default;
};

inline constexpr double minimumZoomPercent = 10;
inline constexpr double maximumZoomPercent = 800;

// The steps of the zoom box and of zooming in and out.
std::span<const double> zoomSteps();

// The zoom a report's preview opens at.
Zoom initialZoom(const PreviewFormSettings& settings);

// The percentage a zoom comes to for pages of `page` micrometres in a viewport of `viewport` logical pixels
// at `logicalDpi`, within the minimum and maximum; a fitted page keeps `margin` pixels free around it.
double effectivePercent(const Zoom& zoom, QSizeF page, QSize viewport, double logicalDpi, int margin);

// The next step above (or below) a percentage, or the percentage itself at the end of the steps.
double zoomStepAbove(double percent);
double zoomStepBelow(double percent);

// Logical pixels per micrometre at a percentage.
constexpr double pixelsPerMicrometre(double percent, double logicalDpi)
{
    return percent / 100.0 * logicalDpi / 25400.0;
}

} // namespace kestrova::report::ui
