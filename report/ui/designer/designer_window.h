#pragma once

#include "designer_preferences.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QDockWidget;
class QLabel;
class QTabWidget;
class QToolBar;

namespace kestrova::report {
class RecordSource;
class TppDBPipeline;
class TppReport;
class TppReportTemplate;
} // namespace kestrova::report

namespace kestrova::report::ui {

class DataTree;
class DesignView;
class DesignerServices;
class DesignerSession;
class ElementTree;
class Palette;
class PreviewTab;
class PropertyInspector;
class ScriptTab;

// The layout designer's window. Its Design tab holds the palette and the design view with its rulers, beside
// the tree of bands and elements, the data tree and the property inspector; its Script tab the script editor
// with the code toolbox; its Preview tab the layout over the pipeline's records. The record navigator and the
// File, Edit, Align, View, Report and Insert menus go with it. It edits the report in place; File > Save
// writes it through its template. The caption is "Kestrova Designer - <file name>" with a mark while there
// are unsaved changes.
class DesignerWindow : public QMainWindow {
    Q_OBJECT

public:
    // The tabs, in order.
    enum Page { DesignPage, ScriptPage, PreviewPage };

    // `pipeline` may be null (no data); the report, template, pipeline and services must outlive the window.
    // Preferences are read from and written to `preferencesPath`.
    DesignerWindow(TppReport& report, TppReportTemplate& layoutTemplate, TppDBPipeline* pipeline,
                   DesignerServices& services, QString preferencesPath = DesignerPreferences::defaultPath(),
                   QWidget* parent = nullptr);
    ~DesignerWindow() override;

    DesignerSession& session() { return *session_; }
    DesignView& view() { return *view_; }
    PropertyInspector& inspector() { return *inspector_; }
    ElementTree& elementTree() { return *tree_; }
    Palette& palette() { return *palette_; }
    DataTree& dataTree() { return *dataTree_; }
    ScriptTab& scriptTab() { return *scriptTab_; }
    PreviewTab& previewTab() { return *previewTab_; }
    QTabWidget& tabs() { return *tabs_; }

    // Asked on every attempt to close the window; false keeps it open.
    void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // Saves the layout to its template's file, or asks for one as Save As does when it has none; the script is
    // compiled first and an error of it shown on the Script tab. Errors are shown and false returned.
    bool save();
    // Asks for a file, saves the layout there and makes it the template's file; false when cancelled or failed.
    bool saveAs();
    // Replace the layout with the initial definition (and no file), or with a file's; unsaved changes are
    // offered to be saved first. The history of edits starts afresh.
    void newLayout();
    void openLayout();
    // Places the window as the preferences say: their size (at least the designer settings' 600 x 400) and
    // position, centred on the screen when it has none on a screen.
    void placeWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createDesignTab();
    QDockWidget* createLayoutDock();
    void showTab(int index);
    bool saveTo(const std::string& path);
    // False when the operator cancels, or a save they asked for failed.
    bool settleUnsavedChanges();
    void layoutReplaced();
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
    std::unique_ptr<RecordSource> noRecords_; // behind ownPipeline_ when no pipeline is given
    std::unique_ptr<TppDBPipeline> ownPipeline_;
    TppDBPipeline& pipeline_;
    DesignerServices& services_;
    QString preferencesPath_;
    DesignerPreferences preferences_;
    std::unique_ptr<DesignerSession> session_;
    DesignView* view_ = nullptr;
    Palette* palette_ = nullptr;
    ElementTree* tree_ = nullptr;
    PropertyInspector* inspector_ = nullptr;
    DataTree* dataTree_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ScriptTab* scriptTab_ = nullptr;
    PreviewTab* previewTab_ = nullptr;
    int shownPage_ = DesignPage;
    QToolBar* navigator_ = nullptr;
    QLabel* recordLabel_ = nullptr;
    QDockWidget* layoutDock_ = nullptr;
    std::function<bool()> closeQuery_;
};

// Shows the designer on a report modally and returns when its window has closed; `closeQuery` is asked on
// every attempt to close it, as setCloseQuery says.
void showDesigner(TppReport& report, TppReportTemplate& layoutTemplate, TppDBPipeline* pipeline,
                  QWidget* parent = nullptr, DesignerServices* services = nullptr,
                  std::function<bool()> closeQuery = {});

} // namespace kestrova::report::ui
