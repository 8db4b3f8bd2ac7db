#pragma once

#include "designer_preferences.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QDockWidget;
class QLabel;

namespace kestrova::report {
class RecordSource;
class TppReport;
class TppReportTemplate;
} // namespace kestrova::report

namespace kestrova::report::ui {

class DesignView;
class DesignerServices;
class DesignerSession;
class ElementTree;
class Palette;
class PropertyInspector;

// The layout designer's window: the palette, the design view with its rulers, the tree of bands and elements
// with the property inspector beside it, the record navigator, and the File, Edit, Align, View, Report and
// Insert menus. It edits the report in place; File > Save writes it through its template. The caption is
// "Kestrova Designer - <file name>" with a mark while there are unsaved changes.
class DesignerWindow : public QMainWindow {
    Q_OBJECT

public:
    // `records` may be null (no data); the report, template, records and services must outlive the window.
    // Preferences are read from and written to `preferencesPath`.
    DesignerWindow(TppReport& report, TppReportTemplate& layoutTemplate, const RecordSource* records,
                   DesignerServices& services, QString preferencesPath = DesignerPreferences::defaultPath(),
                   QWidget* parent = nullptr);
    ~DesignerWindow() override;

    DesignerSession& session() { return *session_; }
    DesignView& view() { return *view_; }
    PropertyInspector& inspector() { return *inspector_; }
    ElementTree& elementTree() { return *tree_; }
    Palette& palette() { return *palette_; }

    // Asked on every attempt to close the window; false keeps it open.
    void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // Saves the layout to its template's file; errors are shown and false returned.
    bool save();
    // Places the window as the preferences say: their size (at least the designer settings' 600 x 400) and
    // position, centred on the screen when it has none on a screen.
    void placeWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildAlignMenu();
    void buildViewMenu();
    void buildReportMenu();
    void buildNavigator();
    void updateCaption();
    void updateNavigator();
    void applyPreferences();
    void storePreferences();
    void guarded(const std::function<void()>& action);

    TppReport& report_;
    TppReportTemplate& template_;
    DesignerServices& services_;
    QString preferencesPath_;
    DesignerPreferences preferences_;
    std::unique_ptr<DesignerSession> session_;
    DesignView* view_ = nullptr;
    Palette* palette_ = nullptr;
    ElementTree* tree_ = nullptr;
    PropertyInspector* inspector_ = nullptr;
    QLabel* recordLabel_ = nullptr;
    QDockWidget* layoutDock_ = nullptr;
    std::function<bool()> closeQuery_;
};

// Shows the designer on a report modally and returns when its window has closed.
void showDesigner(TppReport& report, TppReportTemplate& layoutTemplate, const RecordSource* records,
                  QWidget* parent = nullptr, DesignerServices* services = nullptr);

} // namespace kestrova::report::ui
