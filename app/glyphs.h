#pragma once

#include <QIcon>

namespace kestrova {

enum class Glyph { Generate, Print, Open, Excel, ClearAll, DeleteRow, TextFile, PrintBarcode, Modify };

// A 16 x 16 picture for a button, drawn here; the icon's disabled state is the greyed form of it.
QIcon glyphIcon(Glyph glyph);

} // namespace kestrova
