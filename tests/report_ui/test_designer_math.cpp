/*
 * Tests the designer's pure geometry without opening a window. That covers snapping of moved boxes
 * and dragged edges, the align, size and space arrangements, and the way DesignGeometry stacks
 * bands and places columns on the sheet. The snapping coordinates are in micrometres, so 1000
 * units is 1 mm, which fits the 1 mm grid and 0.5 mm tolerance given below. DesignGeometry turns
 * those micrometres into pixels through its scale.
 */
#include "report/report.h"
#include "report/ui/designer/alignment.h"
#include "report/ui/designer/design_geometry.h"
#include "report/ui/designer/snapping.h"

#include <gtest/gtest.h>

using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// Builds bounds from millimetres, in the order left, top, width, height.
ElementBounds mm(double left, double top, double width, double height)
{
    return {Length::mm(left), Length::mm(top), Length::mm(width), Length::mm(height)};
}

} // namespace

TEST(Snapping, CatchesEdgesAndCentresBeforeTheGrid)
{
    const SnapSettings settings; // 1 mm grid, 0.5 mm tolerance
    // The box spans x 1000..5000 and y 1000..3000. The other box spans x 10000..16000 and y
    // 20000..23000, with its centre at (13000, 21500).
    const QRectF box(1000, 1000, 4000, 2000);
    const QRectF others[] = {QRectF(10000, 20000, 6000, 3000)};
    struct Case {
        const char* why;
        QPointF delta;
        QPointF snapped;
        std::size_t guides;
    };
    // Traced: in case 2 the right edge is at 5000+4700=9700, 300 short of 10000, so dx becomes
    // 5000. The top is at 3600, which goes to the grid at 4000. In case 5 the left edge is at
    // 9800, which catches 10000. The centre y is 20100, 100 from the other's top at 20000, so dy
    // becomes 18000. Only catches on another element add a guide; grid snaps add none.
    const Case cases[] = {
        {"nothing near: the top left corner goes to the grid", {2300, 400}, {2000, 0}, 0},
        {"right edge 0.3 mm before the other's left edge", {4700, 2600}, {5000, 3000}, 1},
        {"centre 0.2 mm after the other's centre", {10200, 0}, {10000, 0}, 1},
        {"top 0.4 mm below the other's bottom", {-900, 22400}, {-1000, 22000}, 1},
        {"left edge catches across and centre catches down", {8800, 18100}, {9000, 18000}, 2},
    };
    for (const Case& c : cases) {
        const SnapResult result = snapMove(box, c.delta, others, settings);
        EXPECT_EQ(result.delta, c.snapped) << c.why;
        EXPECT_EQ(result.guides.size(), c.guides) << c.why;
    }
    SnapSettings free;
    // With both kinds of snapping off, the delta comes back unchanged.
    free.toGrid = free.toElements = false;
    EXPECT_EQ(snapMove(box, {2300, 400}, others, free).delta, QPointF(2300, 400));
}

TEST(Snapping, ResizedEdgesCatchAndGuideLinesSpanBothBoxes)
{
    const SnapSettings settings;
    const QRectF box(1000, 1000, 4000, 2000);
    const QRectF others[] = {QRectF(1000, 8000, 6000, 3000)};
    // The other box's right edge is at 1000+6000=7000, 200 from the dragged 6800, so the edge
    // catches it.
    const EdgeSnap right = snapEdge(6800, true, box, others, settings);
    EXPECT_EQ(right.position, 7000);
    ASSERT_EQ(right.guides.size(), 1u);
    // The guide is vertical at x 7000 and runs from the box's top (1000) to the other box's bottom
    // (11000), spanning both.
    EXPECT_EQ(right.guides[0], QLineF(7000, 1000, 7000, 11000));
    // At 5300 no element edge is within 0.5 mm, so the grid's 5000 is used.
    EXPECT_EQ(snapEdge(5300, true, box, others, settings).position, 5000) << "the grid";
}

TEST(Arrangement, LinesUpSizesAndSpacesTheSelection)
{
    // The right edges are A 30, B 12 and C 48. The bottoms are A 9, B 18 and C 4.
    const std::vector<ElementPlacement> selection{
        {"A", mm(10, 5, 20, 4)}, {"B", mm(2, 12, 10, 6)}, {"C", mm(40, 1, 8, 3)}};
    const auto lefts = [](const std::vector<ElementPlacement>& boxes) {
        std::vector<double> values;
        values.reserve(boxes.size());
        for (const auto& p : boxes)
            values.push_back(p.bounds.left.toMm());
        return values;
    };
    const auto tops = [](const std::vector<ElementPlacement>& boxes) {
        std::vector<double> values;
        values.reserve(boxes.size());
        for (const auto& p : boxes)
            values.push_back(p.bounds.top.toMm());
        return values;
    };
    EXPECT_EQ(lefts(align(Arrangement::Left, selection)), (std::vector<double>{2, 2, 2})) << "the leftmost edge";
    // Each box's right edge moves to C's 48. That puts A at 48-20=28 and B at 48-10=38, while C
    // stays at 40.
    EXPECT_EQ(lefts(align(Arrangement::Right, selection)), (std::vector<double>{28, 38, 40})) << "the rightmost edge";
    // Each bottom moves to B's 18, so A's top becomes 18-4=14 and C's becomes 18-3=15.
    EXPECT_EQ(tops(align(Arrangement::Bottom, selection)), (std::vector<double>{14, 12, 15})) << "the lowest edge";
    // A is the first selected and its centre is at 10+20/2=20. Each box is centred there: B starts
    // at 20-5=15 and C at 20-4=16.
    EXPECT_EQ(lefts(align(Arrangement::HorizontalCentres, selection)), (std::vector<double>{10, 15, 16}))
        << "the first selected's centre (20)";
    const auto same = align(Arrangement::SameHeight, selection);
    // B takes the 4 mm height of A, the first selected element.
    EXPECT_EQ(same[1].bounds.height, Length::mm(4));
    // Across: B (2..12) and C (40..48) stay; A (20 wide) goes in the middle with equal gaps of 4 mm.
    EXPECT_EQ(lefts(align(Arrangement::SpaceHorizontally, selection)), (std::vector<double>{16, 2, 40}));
    // alignmentText gives the arrangement's menu text, which also names its undo step.
    EXPECT_EQ(alignmentText(Arrangement::Left), "Align Left");
}

TEST(DesignGeometry, StacksBandsWithDividersAndPlacesTheFurtherColumns)
{
    TppReport report; // Letter, 6.35 mm margins, header, detail and footer 13.229 mm high
    report.setColumns(3);
    report.setColumnWidth(Length::mm(50));
    report.setColumnSpacing(Length::mm(5));
    // At 0.004 px per micrometre, 1 mm is 4 px.
    const double scale = 0.004; // pixels per micrometre: 4 px per mm
    const DesignGeometry geometry(report, scale);
    const double g = DesignGeometry::gutter;
    ASSERT_EQ(geometry.bands().size(), 3u);
    const auto& header = geometry.bands()[0];
    const auto& detail = geometry.bands()[1];
    // Bands start below the gutter plus the top margin of 6350 µm (25.4 px).
    EXPECT_DOUBLE_EQ(header.area.top(), g + 6350 * scale);
    // Each band is followed by a divider, and the next band starts under it.
    EXPECT_DOUBLE_EQ(detail.area.top(), header.area.bottom() + DesignGeometry::dividerHeight);
    EXPECT_DOUBLE_EQ(detail.area.width(), 200) << "one column of 50 mm";
    // A non-detail band spans the page's width less both margins: (215900 - 12700) * 0.004 = 812.8
    // px.
    EXPECT_DOUBLE_EQ(header.area.width(), (215900 - 2 * 6350) * scale);
    // There are three columns, but only the two beyond the first get an offset, because the first
    // column is the band itself.
    ASSERT_EQ(geometry.columnOffsets().size(), 2u);
    // The third column starts 2 * (50 + 5) = 110 mm, which is 440 px, right of the detail band's
    // left edge.
    EXPECT_DOUBLE_EQ(geometry.columnOffsets()[1], detail.area.left() + 110 * 4);
    EXPECT_EQ(geometry.dividerAt(detail.divider.center()), BandKind::Detail);
    EXPECT_EQ(geometry.bandAt(detail.area.center())->kind, BandKind::Detail);
    // An offset of 8 px by 4 px inside the band is 8/0.004 = 2000 µm by 1000 µm in band
    // coordinates.
    EXPECT_EQ(geometry.toBand(BandKind::Detail, detail.area.topLeft() + QPointF(8, 4)), QPointF(2000, 1000));
    // The sheet height is the margins, the three 13229 µm bands and one divider per band; the
    // gutter is not counted in it.
    EXPECT_DOUBLE_EQ(geometry.sheet().height(), (6350 * 2 + 3 * 13229) * scale + 3 * DesignGeometry::dividerHeight);
}
