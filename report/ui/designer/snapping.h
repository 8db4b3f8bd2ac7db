#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

namespace kestrova::report::ui {

// How moved and resized boxes are caught, in micrometres of their band.
struct SnapSettings {
    bool toGrid = true;
    double gridStep = 1000;
    bool toElements = true;
    double tolerance = 500; // how close an edge or centre must come to catch another
};

// A snapped movement and the guide lines that show what caught it (in band micrometres).
struct SnapResult {
    QPointF delta;
    std::vector<QLineF> guides;
};

// Moves `box` by `delta`, adjusted so that its left, centre or right edge meets the left, centre or right
// edge of another box when one comes within the tolerance (the same across), and otherwise so that its
// top left corner lies on the grid. Each direction snaps on its own.
SnapResult snapMove(const QRectF& box, QPointF delta, std::span<const QRectF> others, const SnapSettings& settings);

// One edge being dragged (a resize): `edge` at its new place on the axis, caught by the edges and centres of
// the other boxes, or by the grid. `vertical`: the edge is a vertical line (an x position).
struct EdgeSnap {
    double position;
    std::vector<QLineF> guides;
};
EdgeSnap snapEdge(double edge, bool vertical, const QRectF& box, std::span<const QRectF> others,
                  const SnapSettings& settings);

// The nearest multiple of the grid step.
double snapToGrid(double value, double step);

} // namespace kestrova::report::ui
