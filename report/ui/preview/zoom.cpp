/*
 * Works out how big the preview draws its pages. It picks the opening zoom from the report's
 * settings and turns a fitted zoom into a percentage for a given page and viewport. It also steps
 * up or down through a fixed table of percentages, treating values within half a percent of a step
 * as that step.
 */
#include "zoom.h"

#include <algorithm>
#include <array>

namespace kestrova::report::ui {

namespace {

constexpr std::array steps = {10.0, 25.0, 50.0, 75.0, 100.0, 125.0, 150.0, 200.0, 300.0, 400.0, 600.0, 800.0};

// Percentages that differ by less than this are the same step, so that a fitted zoom of 99.99 percent steps
// up to 125, not to 100.
constexpr double sameStep = 0.5;

} // namespace

std::span<const double> zoomSteps()
{
    return steps;
}

Zoom initialZoom(const PreviewFormSettings& settings)
{
    switch (settings.zoomSetting) {
    // Whole page breaks out to the return after the switch, which also covers any value not
    // listed.
    case ZoomSetting::zsWholePage: break;
    case ZoomSetting::zsPageWidth: return {Zoom::Fit::PageWidth, 100};
    case ZoomSetting::zs100Percent: return {Zoom::Fit::Percentage, 100};
    case ZoomSetting::zsPercentage:
        return {Zoom::Fit::Percentage,
                std::clamp(static_cast<double>(settings.zoomPercentage), minimumZoomPercent, maximumZoomPercent)};
    }
    return {Zoom::Fit::WholePage, 100};
}

double effectivePercent(const Zoom& zoom, QSizeF page, QSize viewport, double logicalDpi, int margin)
{
    double percent = zoom.percent;
    if (zoom.fit != Zoom::Fit::Percentage && !page.isEmpty()) {
        const double unit = pixelsPerMicrometre(100, logicalDpi);
        // The room left after the margins, divided by the page's width in pixels at 100 percent.
        // At 96 dpi an A4 width of 210000 micrometres is about 794 pixels, so a 1000-pixel
        // viewport with a margin of 10 gives 980 / 794, or about 123 percent. The max with 1 keeps
        // a tiny viewport from giving zero or less.
        const double across = std::max(1, viewport.width() - 2 * margin) / (page.width() * unit);
        const double down = std::max(1, viewport.height() - 2 * margin) / (page.height() * unit);
        percent = 100 * (zoom.fit == Zoom::Fit::WholePage ? std::min(across, down) : across);
    }
    return std::clamp(percent, minimumZoomPercent, maximumZoomPercent);
}

double zoomStepAbove(double percent)
{
    const auto next = std::find_if(steps.begin(), steps.end(), [&](double step) { return step > percent + sameStep; });
    // Past the last step the larger of the percentage and the last step is kept, so
    // zoomStepAbove(800) returns 800.
    return next == steps.end() ? std::max(percent, steps.back()) : *next;
}

double zoomStepBelow(double percent)
{
    const auto next =
        std::find_if(steps.rbegin(), steps.rend(), [&](double step) { return step < percent - sameStep; });
    return next == steps.rend() ? std::min(percent, steps.front()) : *next;
}

} // namespace kestrova::report::ui
