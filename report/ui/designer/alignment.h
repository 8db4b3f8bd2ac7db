#pragma once

#include "report/commands/edit_command.h"

#include <string>
#include <vector>

namespace kestrova::report::ui {

// The alignments of the designer's Align menu. Edges line up with the outermost edge of the selection
// (left with the leftmost, bottom with the lowest); centres and sizes follow the first element selected;
// spacing keeps the two outermost elements where they are and spreads the others with equal gaps.
enum class Arrangement {
    Left,
    Right,
    Top,
    Bottom,
    HorizontalCentres,
    VerticalCentres,
    SameWidth,
    SameHeight,
    SpaceHorizontally,
    SpaceVertically,
};

// The menu's text for it ("Align Left"), also the undo step's name.
std::string alignmentText(Arrangement alignment);

// The new boxes of the selection, in its order (the first selected first); boxes are within each element's
// band.
std::vector<ElementPlacement> align(Arrangement alignment, const std::vector<ElementPlacement>& selection);

} // namespace kestrova::report::ui
