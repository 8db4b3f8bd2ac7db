/*
 * Works out new boxes for a selection of placed elements. `align` copies the selection and reads
 * the anchor (the first element's box) and the selection's outermost edges once. It then rewrites
 * one coordinate or one size of each box, as the arrangement asks. The two spacing arrangements
 * instead pass the copy to `spaceEvenly`, which orders the boxes by position and spreads out the
 * gaps. Results keep the selection's order, because only pointers are sorted.
 */
#include "alignment.h"

#include <algorithm>
#include <numeric>

namespace kestrova::report::ui {

namespace {

// The far edges of a box. `align` passes them to `extreme` as key functions, beside the lambdas
// for the near edges.
Length right(const ElementBounds& b)
{
    return b.left + b.width;
}
Length bottom(const ElementBounds& b)
{
    return b.top + b.height;
}

// Equal gaps between the boxes along one axis, the first and last staying put.
void spaceEvenly(std::vector<ElementPlacement>& boxes, bool across)
{
    // With two boxes or fewer, every box is one of the fixed outer boxes, so nothing moves.
    if (boxes.size() < 3)
        return;
    const auto start = [across](const ElementPlacement& p) { return across ? p.bounds.left : p.bounds.top; };
    const auto extent = [across](const ElementPlacement& p) { return across ? p.bounds.width : p.bounds.height; };
    std::vector<ElementPlacement*> order;
    order.reserve(boxes.size());
    for (ElementPlacement& p : boxes)
        order.push_back(&p);
    // Sorting the pointers leaves `boxes` in selection order. The sort is stable, so boxes that
    // start at the same place keep their selection order.
    std::ranges::stable_sort(order, [&](auto* a, auto* b) { return start(*a) < start(*b); });
    const Length first = start(*order.front());
    // `end` is the far edge of the box that starts last, which is not always the farthest edge of
    // the selection.
    const Length end = start(*order.back()) + extent(*order.back());
    Length used;
    for (auto* p : order)
        used += extent(*p);
    const auto gaps = static_cast<std::int64_t>(order.size() - 1);
    // Integer division truncates. For example, 100 µm free over 3 gaps gives 33 µm each, so the
    // last box can land up to 2 µm short of its old start. Overlapping boxes give a negative gap
    // and stay overlapped by equal amounts.
    const std::int64_t gap = ((end - first) - used).micrometres() / gaps;
    Length at = first;
    for (auto* p : order) {
        (across ? p->bounds.left : p->bounds.top) = at;
        at += extent(*p) + Length::micrometres(gap);
    }
}

} // namespace

// The switch covers every enumerator. The empty return after it is reached only by a value outside
// the enum.
std::string alignmentText(Arrangement alignment)
{
    switch (alignment) {
    case Arrangement::Left: return "Align Left";
    case Arrangement::Right: return "Align Right";
    case Arrangement::Top: return "Align Top";
    case Arrangement::Bottom: return "Align Bottom";
    case Arrangement::HorizontalCentres: return "Align Horizontal Centres";
    case Arrangement::VerticalCentres: return "Align Vertical Centres";
    case Arrangement::SameWidth: return "Make Same Width";
    case Arrangement::SameHeight: return "Make Same Height";
    case Arrangement::SpaceHorizontally: return "Space Evenly Across";
    case Arrangement::SpaceVertically: return "Space Evenly Down";
    }
    return {};
}

std::vector<ElementPlacement> align(Arrangement alignment, const std::vector<ElementPlacement>& selection)
{
    std::vector<ElementPlacement> boxes = selection;
    if (boxes.empty())
        return boxes;
    // The anchor is read before any box changes, so centres and sizes follow the first selected
    // element's original box.
    const ElementBounds anchor = boxes.front().bounds;
    // Scans every box with a key function and keeps the minimum or the maximum. All extremes are
    // taken before the loop, so the changes the loop makes do not move the targets.
    const auto extreme = [&](auto key, bool lowest) {
        Length best = key(boxes.front().bounds);
        for (const ElementPlacement& p : boxes)
            best = lowest ? std::min(best, key(p.bounds)) : std::max(best, key(p.bounds));
        return best;
    };
    // Halving is done in whole micrometres. For example, a width of 1001 µm gives a centre 500 µm
    // in.
    const Length centreX = anchor.left + Length::micrometres(anchor.width.micrometres() / 2);
    const Length centreY = anchor.top + Length::micrometres(anchor.height.micrometres() / 2);
    const Length leftmost = extreme([](const ElementBounds& b) { return b.left; }, true);
    const Length rightmost = extreme(right, false);
    const Length topmost = extreme([](const ElementBounds& b) { return b.top; }, true);
    const Length lowest = extreme(bottom, false);
    for (ElementPlacement& p : boxes) {
        ElementBounds& b = p.bounds;
        switch (alignment) {
        case Arrangement::Left: b.left = leftmost; break;
        // The box's right edge lands on the rightmost edge. For example, rightmost 50 mm and width
        // 20 mm give left 30 mm.
        case Arrangement::Right: b.left = rightmost - b.width; break;
        case Arrangement::Top: b.top = topmost; break;
        case Arrangement::Bottom: b.top = lowest - b.height; break;
        case Arrangement::HorizontalCentres: b.left = centreX - Length::micrometres(b.width.micrometres() / 2); break;
        case Arrangement::VerticalCentres: b.top = centreY - Length::micrometres(b.height.micrometres() / 2); break;
        case Arrangement::SameWidth: b.width = anchor.width; break;
        case Arrangement::SameHeight: b.height = anchor.height; break;
        case Arrangement::SpaceHorizontally:
        case Arrangement::SpaceVertically: break;
        }
    }
    if (alignment == Arrangement::SpaceHorizontally || alignment == Arrangement::SpaceVertically)
        spaceEvenly(boxes, alignment == Arrangement::SpaceHorizontally);
    return boxes;
}

} // namespace kestrova::report::ui
