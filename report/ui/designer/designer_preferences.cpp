/*
 * Reads and writes the designer's preferences as an INI file through QSettings, with one key per
 * field. load starts from the struct's defaults and clamps numbers into fixed ranges, so a
 * hand-edited or damaged file cannot give an out-of-range zoom mode, zoom or grid step. save
 * creates the folder first and syncs before returning.
 */
#include "designer_preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace kestrova::report::ui {

namespace {

const QString windowKey = QStringLiteral("Window/Geometry");
const QString zoomModeKey = QStringLiteral("View/ZoomMode");
const QString zoomPercentKey = QStringLiteral("View/ZoomPercent");
const QString gridKey = QStringLiteral("View/ShowGrid");
const QString snapGridKey = QStringLiteral("View/SnapToGrid");
const QString snapElementsKey = QStringLiteral("View/SnapToElements");
const QString gridStepKey = QStringLiteral("View/GridStepMm");
const QString inchesKey = QStringLiteral("View/Inches");

} // namespace

QString DesignerPreferences::defaultPath()
{
    // The folder comes from QStandardPaths, which uses the application's organisation and name;
    // the file inside it is designer.ini.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/designer.ini");
}

DesignerPreferences DesignerPreferences::load(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    DesignerPreferences p;
    p.geometry = file.value(windowKey, QRect()).toRect();
    // The stored int is clamped to 0..2 before the cast, so 7 is read as 2 and -1 as 0.
    p.zoomMode = static_cast<ZoomMode>(std::clamp(file.value(zoomModeKey, 0).toInt(), 0, 2));
    // Zoom stays within 10–800 percent; a stored 2000 is read as 800.
    p.zoomPercent = std::clamp(file.value(zoomPercentKey, 100.0).toDouble(), 10.0, 800.0);
    p.showGrid = file.value(gridKey, true).toBool();
    p.snapToGrid = file.value(snapGridKey, true).toBool();
    p.snapToElements = file.value(snapElementsKey, true).toBool();
    // Grid step stays within 0.1–50 mm; a stored 0 is read as 0.1.
    p.gridStepMm = std::clamp(file.value(gridStepKey, 1.0).toDouble(), 0.1, 50.0);
    p.inches = file.value(inchesKey, false).toBool();
    return p;
}

void DesignerPreferences::save(const QString& path) const
{
    // Makes the folder first, so the file can be written even when the configuration directory
    // does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(windowKey, geometry);
    file.setValue(zoomModeKey, static_cast<int>(zoomMode));
    file.setValue(zoomPercentKey, zoomPercent);
    file.setValue(gridKey, showGrid);
    file.setValue(snapGridKey, snapToGrid);
    file.setValue(snapElementsKey, snapToElements);
    file.setValue(gridStepKey, gridStepMm);
    file.setValue(inchesKey, inches);
    // sync writes to disk now instead of when file is destroyed.
    file.sync();
}

} // namespace kestrova::report::ui
