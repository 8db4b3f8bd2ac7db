#pragma once

#include "report/model/length.h"

#include <QString>

#include <optional>
#include <span>

namespace kestrova::report::ui {

// A paper size of the platform, upright (width not above height).
struct PaperSize {
    QString key;   // the name layouts store ("A4", "Letter")
    QString name;  // the name shown ("Letter / ANSI A")
    int windowsId; // the printer's paper code layouts store (1 Letter, 9 A4)
    Length width;
    Length height;
};

// What layouts store for a paper of the operator's own size.
inline constexpr char customPaperName[] = "Custom";
inline constexpr int customPaperCode = 256;

// Every named paper size the platform knows, in its order.
std::span<const PaperSize> platformPaperSizes();
// The paper a layout names: by its name (without regard to case), else by its paper code; nothing for a paper
// of its own size.
const PaperSize* findPaper(const QString& paperName, int paperCode);

} // namespace kestrova::report::ui
