#pragma once

#include "glyphs.h"

#include <QPushButton>

namespace kestrova {

// The buttons of the main window: a flat face with a 16 x 16 glyph beside the caption, a hot-tracking frame
// while the mouse is over it and a highlight frame while it has the focus. Enter clicks a focused button.
class BitButton : public QPushButton {
public:
    static constexpr QColor faceColor{244, 244, 240};
    static constexpr QColor highlightColor{106, 141, 244};
    static constexpr QColor hotTrackColor{255, 199, 60};

    BitButton(const QString& caption, Glyph glyph, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kestrova
