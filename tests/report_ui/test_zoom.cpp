/*
 * Tests the preview zoom helpers. initialZoom turns a report's zoom setting and percentage into a
 * fit mode with a clamped percentage. effectivePercent works out the percentage a fit gives for a
 * page size in micrometres, a viewport, a dpi and a margin. zoomStepAbove and zoomStepBelow pick
 * the neighbouring usual steps, and pixelsPerMicrometre gives the drawing scale.
 */
#include "report/ui/preview/zoom.h"

#include <gtest/gtest.h>

using namespace kestrova::report;
using namespace kestrova::report::ui;

TEST(Zoom, OpensAtTheReportsZoomSetting)
{
    const struct {
        // zs100Percent ignores the stored percentage, and zsPercentage keeps it only within
        // minimumZoomPercent..maximumZoomPercent.
        ZoomSetting setting;
        int percentage;
        Zoom expected;
    } cases[] = {
        {ZoomSetting::zsWholePage, 100, {Zoom::Fit::WholePage, 100}},
        {ZoomSetting::zsPageWidth, 100, {Zoom::Fit::PageWidth, 100}},
        {ZoomSetting::zs100Percent, 250, {Zoom::Fit::Percentage, 100}},
        {ZoomSetting::zsPercentage, 250, {Zoom::Fit::Percentage, 250}},
        {ZoomSetting::zsPercentage, 0, {Zoom::Fit::Percentage, minimumZoomPercent}},
        {ZoomSetting::zsPercentage, 5000, {Zoom::Fit::Percentage, maximumZoomPercent}},
    };
    for (const auto& c : cases) {
        PreviewFormSettings settings;
        settings.zoomSetting = c.setting;
        settings.zoomPercentage = c.percentage;
        EXPECT_EQ(initialZoom(settings), c.expected) << enumName(c.setting) << " " << c.percentage;
    }
}

TEST(Zoom, FitsThePageToTheWindow)
{
    // An A4 page at 96 dpi is 793.7 x 1122.5 pixels at 100 percent.
    const QSizeF a4(210000, 297000);
    const struct {
        Zoom zoom;
        QSize viewport;
        double percent;
    } cases[] = {
        {{Zoom::Fit::WholePage, 100}, {1000, 1142}, 100},                // the height decides: 1122.5 + 2 x 10
        {{Zoom::Fit::WholePage, 100}, {417, 5000}, 50},                  // the width decides: 396.9 + 2 x 10
        {{Zoom::Fit::PageWidth, 100}, {1607, 300}, 200},                 // 1587.4 + 2 x 10
        {{Zoom::Fit::Percentage, 150}, {10, 10}, 150},                   // no fitting
        {{Zoom::Fit::WholePage, 100}, {30, 30}, minimumZoomPercent},     // never below the smallest zoom
        {{Zoom::Fit::PageWidth, 100}, {20000, 300}, maximumZoomPercent}, // nor above the largest
    };
    // The arguments 96 and 10 are the dpi and a margin of 10 pixels on each side. For example,
    // 1607 - 20 = 1587 pixels of width hold twice 793.7, which gives 200 percent.
    for (const auto& c : cases)
        EXPECT_NEAR(effectivePercent(c.zoom, a4, c.viewport, 96, 10), c.percent, 0.2)
            << c.viewport.width() << "x" << c.viewport.height();
}

TEST(Zoom, StepsInAndOutThroughTheUsualSteps)
{
    const struct {
        double from, above, below;
    } cases[] = {
        {100, 125, 75}, {99.8, 125, 75}, // a fitted zoom a hair off a step counts as that step
        {87, 100, 75},  {10, 25, 10},    {800, 800, 600}, {5, 10, 5},
    };
    // Where no step lies further out, the value itself comes back, as 800 going up and 10 and 5
    // going down.
    for (const auto& c : cases) {
        EXPECT_EQ(zoomStepAbove(c.from), c.above) << c.from;
        EXPECT_EQ(zoomStepBelow(c.from), c.below) << c.from;
    }
}

TEST(Zoom, OneHundredPercentIsThePrintedSize)
{
    // One inch is 25400 micrometres, so at 100 percent an inch spans exactly as many pixels as the
    // dpi.
    EXPECT_DOUBLE_EQ(pixelsPerMicrometre(100, 96) * 25400, 96) << "an inch is 96 pixels at 96 dpi";
    EXPECT_DOUBLE_EQ(pixelsPerMicrometre(200, 96) * 25400, 192);
}
