#pragma once

#include "design_view.h"

#include <QRect>
#include <QString>

namespace kestrova::report::ui {

// What the designer remembers between sessions, in its own file in the user's configuration directory.
struct DesignerPreferences {
    // The designer settings' window size, the least it opens at.
    static constexpr int minimumWidth = 600;
    static constexpr int minimumHeight = 400;

    QRect geometry; // empty until the window was first closed
    ZoomMode zoomMode = ZoomMode::WholePage;
    double zoomPercent = 100;
    bool showGrid = true;
    bool snapToGrid = true;
    bool snapToElements = true;
    double gridStepMm = 1;
    bool inches = false;

    // designer.ini in QStandardPaths::AppConfigLocation.
    static QString defaultPath();
    // Defaults for whatever the file lacks or holds wrongly.
    static DesignerPreferences load(const QString& path);
    void save(const QString& path) const;
};

} // namespace kestrova::report::ui
