/*
 * Snaps boxes being moved, and single edges being dragged, to the lines of other boxes or else to
 * the grid, with every value in band micrometres. closestCatch finds the smallest offset that
 * brings any moving line onto a left, centre or right line of another box (or top, middle, bottom)
 * within the tolerance. snapMove does this once for each axis, and a catch on an axis wins over
 * the grid there. guideAt then draws each caught line from the final placement. snapEdge applies
 * the same choice to one edge.
 */
#include "snapping.h"

#include <cmath>
#include <optional>

namespace kestrova::report::ui {

namespace {

// One candidate snap: the shift that puts a moving line on another box's line, and that line's
// coordinate.
struct Catch {
    double offset;   // what to add to the moving edge
    double position; // where the guide runs
};

// `vertical` picks x coordinates, since a vertical line is an x position; otherwise y is used, so
// low is left or top and high is right or bottom.
double low(const QRectF& r, bool vertical)
{
    return vertical ? r.left() : r.top();
}
double middle(const QRectF& r, bool vertical)
{
    return vertical ? r.center().x() : r.center().y();
}
double high(const QRectF& r, bool vertical)
{
    return vertical ? r.right() : r.bottom();
}

// The closest catch of any of the moving lines by any line of the other boxes, within the tolerance.
std::optional<Catch> closestCatch(std::span<const double> moving, bool vertical, std::span<const QRectF> others,
                                  double tolerance)
{
    // Example: a moving left edge at 1200 and another box's left at 1000, with tolerance 500, give
    // offset -200 and a catch at 1000.
    std::optional<Catch> best;
    for (const QRectF& other : others)
        for (double target : {low(other, vertical), middle(other, vertical), high(other, vertical)})
            for (double line : moving) {
                const double offset = target - line;
                // The strict `<` keeps the first catch found when two are equally close: boxes in
                // order, then low, middle, high, then the moving lines in order.
                if (std::abs(offset) <= tolerance && (!best || std::abs(offset) < std::abs(best->offset)))
                    best = Catch{offset, target};
            }
    return best;
}

// A guide along `position` spanning the moved box and every box with a line there.
QLineF guideAt(double position, bool vertical, const QRectF& moved, std::span<const QRectF> others)
{
    // The guide starts as the moved box's extent along the line and grows to cover each other box
    // that shares it.
    double from = vertical ? moved.top() : moved.left();
    double to = vertical ? moved.bottom() : moved.right();
    for (const QRectF& other : others)
        for (double line : {low(other, vertical), middle(other, vertical), high(other, vertical)})
            if (std::abs(line - position) < 0.5) {
                from = std::min(from, vertical ? other.top() : other.left());
                to = std::max(to, vertical ? other.bottom() : other.right());
            }
    return vertical ? QLineF(position, from, position, to) : QLineF(from, position, to, position);
}

} // namespace

double snapToGrid(double value, double step)
{
    // A step of zero or less turns the grid off. For example, 2600 with step 1000 rounds 2.6 to 3,
    // giving 3000; std::round sends halves away from zero, so 2500 gives 3000.
    return step > 0 ? std::round(value / step) * step : value;
}

SnapResult snapMove(const QRectF& box, QPointF delta, std::span<const QRectF> others, const SnapSettings& settings)
{
    SnapResult result{delta, {}};
    // The lines are taken from the box at the raw delta, so each catch offset corrects the
    // unsnapped position.
    const QRectF moved = box.translated(delta);
    std::optional<double> guides[2];
    for (bool vertical : {true, false}) {
        // `d` aliases the matching component of result.delta, so each snap changes the result
        // directly.
        double& d = vertical ? result.delta.rx() : result.delta.ry();
        const double lines[] = {low(moved, vertical), middle(moved, vertical), high(moved, vertical)};
        const auto caught =
            settings.toElements ? closestCatch(lines, vertical, others, settings.tolerance) : std::nullopt;
        if (caught) {
            d += caught->offset;
            guides[vertical ? 0 : 1] = caught->position;
        } else if (settings.toGrid) {
            // The grid aligns only the low edge. Example: a left of 2300 with step 1000 snaps to
            // 2000, adding -300 to the delta.
            d += snapToGrid(low(moved, vertical), settings.gridStep) - low(moved, vertical);
        }
    }
    // Guides are built from the snapped placement, so they reach the box where it actually lands.
    const QRectF placed = box.translated(result.delta);
    if (guides[0])
        result.guides.push_back(guideAt(*guides[0], true, placed, others));
    if (guides[1])
        result.guides.push_back(guideAt(*guides[1], false, placed, others));
    return result;
}

EdgeSnap snapEdge(double edge, bool vertical, const QRectF& box, std::span<const QRectF> others,
                  const SnapSettings& settings)
{
    const double lines[] = {edge};
    if (settings.toElements)
        if (const auto caught = closestCatch(lines, vertical, others, settings.tolerance))
            return {caught->position, {guideAt(caught->position, vertical, box, others)}};
    // With no catch the grid applies, or the edge stays where it is when the grid is off.
    return {settings.toGrid ? snapToGrid(edge, settings.gridStep) : edge, {}};
}

} // namespace kestrova::report::ui
