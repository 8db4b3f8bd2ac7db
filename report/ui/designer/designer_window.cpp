/*
 * Builds the designer's three tabs and the layout dock around one DesignerSession, then wires the
 * session's signals to the caption, the inspector, the script tab and the record navigator. The
 * order of the constructor matters: the connections and applyPreferences reach into widgets that
 * only createDesignTab and createLayoutDock create. Without a given pipeline, the window makes its
 * own over a NoRecords source, so every tab can still hold a pipeline reference. New, open and
 * save all go through the template's file name, which is put back when a load or a Save As fails.
 * The undo stack's clean state drives both the modified mark and the unsaved-changes question.
 * showDesigner runs the window modally in a local event loop until the window is hidden.
 */
#include "designer_window.h"

#include "design_surface.h"
#include "design_view.h"
#include "designer_services.h"
#include "designer_session.h"
#include "element_tree.h"
#include "palette.h"
#include "property_inspector.h"
#include "ruler.h"

#include "preview_tab.h"

#include "common/cp874.h"
#include "report/model/report_definition.h"
#include "report/pipeline/db_pipeline.h"
#include "report/script/function_registry.h"
#include "report/template/report_template.h"
#include "report/ui/data/data_tree.h"
#include "report/ui/script/script_tab.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kestrova::report::ui {

namespace {

constexpr int dockWidth = 280; // the trees and the inspector beside the layout, at first

} // namespace

// The initialisers rely on the header's declaration order: noRecords_ and ownPipeline_ exist
// before pipeline_ binds to *ownPipeline_. Both stay null when a pipeline is given. The session
// gets the given pipeline's records, or null without one.
DesignerWindow::DesignerWindow(TppReport& report, TppReportTemplate& layoutTemplate, TppDBPipeline* pipeline,
                               DesignerServices& services, QString preferencesPath, QWidget* parent)
    : QMainWindow(parent), report_(report), template_(layoutTemplate),
      noRecords_(pipeline ? nullptr : std::make_unique<NoRecords>()),
      ownPipeline_(pipeline ? nullptr : std::make_unique<TppDBPipeline>(*noRecords_)),
      pipeline_(pipeline ? *pipeline : *ownPipeline_), services_(services),
      preferencesPath_(std::move(preferencesPath)), preferences_(DesignerPreferences::load(preferencesPath_)),
      session_(std::make_unique<DesignerSession>(report, pipeline ? &pipeline->records() : nullptr))
{
    setObjectName(QStringLiteral("designerWindow"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("designerTabs"));
    tabs_->setDocumentMode(true);
    // createDesignTab sets view_ and palette_, which the connections below and applyPreferences
    // use.
    tabs_->addTab(createDesignTab(), QStringLiteral("&Design"));
    // Script edits are pushed through the session, so they join the same undo history and clean
    // state as layout edits.
    const PushCommand push = [this](std::unique_ptr<EditCommand> command) { session_->push(std::move(command)); };
    scriptTab_ = new ScriptTab(report_, pipeline_, push, script::TraFunctionRegistry::instance(), tabs_);
    tabs_->addTab(scriptTab_, QStringLiteral("&Script"));
    previewTab_ = new PreviewTab(report_, template_, pipeline_, services_.previewServices(), tabs_);
    tabs_->addTab(previewTab_, QStringLiteral("Pre&view"));
    setCentralWidget(tabs_);
    // createLayoutDock sets layoutDock_, tree_, dataTree_ and inspector_, which the connections
    // below use.
    addDockWidget(Qt::RightDockWidgetArea, createLayoutDock());
    resizeDocks({layoutDock_}, {dockWidth}, Qt::Horizontal);

    DesignSurface& surface = view_->surface();
    connect(palette_, &Palette::toolChosen, &surface, [&surface](std::optional<ElementKind> kind) {
        surface.setPlacingKind(kind);
        surface.setFocus();
    });
    connect(&surface, &DesignSurface::placingFinished, palette_, &Palette::clearTool);
    connect(session_.get(), &DesignerSession::selectionChanged, this, [this] {
        const auto& selection = session_->selection();
        // With nothing selected, the inspector targets the empty name, which stands for the report
        // itself; otherwise it targets every selected element.
        inspector_->setTargets(selection.empty() ? std::vector<std::string>{""} : selection);
        // Element names are kept in CP874 and converted for display; the script tab follows only
        // the first selected element.
        scriptTab_->setSelectedObject(selection.empty() ? QStringLiteral("Report")
                                                        : QString::fromStdString(cp874ToUtf8(selection.front())));
    });
    // A band chosen in the tree goes to the inspector only; this handler does not touch the
    // session's selection.
    connect(tree_, &ElementTree::objectChosen, this,
            [this](const std::string& name) { inspector_->setTargets({name}); });
    connect(session_.get(), &DesignerSession::errorRaised, this,
            [this](const QString& message) { services_.showError(this, message); });
    connect(session_.get(), &DesignerSession::changed, this, &DesignerWindow::updateCaption);
    connect(session_.get(), &DesignerSession::changed, scriptTab_, &ScriptTab::refresh);
    // Switching the page here also runs showTab through the currentChanged connection below.
    connect(scriptTab_, &ScriptTab::scriptErrorShown, this, [this] { tabs_->setCurrentIndex(ScriptPage); });
    connect(tabs_, &QTabWidget::currentChanged, this, &DesignerWindow::showTab);

    buildMenus();
    buildNavigator();
    applyPreferences();
    updateCaption();
    surface.setFocus();
}

QWidget* DesignerWindow::createDesignTab()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    palette_ = new Palette(page);
    view_ = new DesignView(*session_, page);
    layout->addWidget(palette_);
    layout->addWidget(view_, 1);
    return page;
}

QDockWidget* DesignerWindow::createLayoutDock()
{
    layoutDock_ = new QDockWidget(QStringLiteral("Layout"), this);
    layoutDock_->setObjectName(QStringLiteral("layoutDock"));
    layoutDock_->setFeatures(QDockWidget::DockWidgetMovable);
    auto* splitter = new QSplitter(Qt::Vertical, layoutDock_);
    tree_ = new ElementTree(*session_, splitter);
    dataTree_ = new DataTree(pipeline_, splitter);
    dataTree_->setObjectName(QStringLiteral("designDataTree"));
    inspector_ = new PropertyInspector(*session_, services_, splitter);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 3);
    layoutDock_->setWidget(splitter);
    return layoutDock_;
}

// The layout dock and the record navigator serve the Design tab only; the preview is made afresh each time its tab is
// entered, after the script compiled, and its pages are dropped when it is left.
void DesignerWindow::showTab(int index)
{
    // shownPage_ still holds the page being left, so a preview is dropped only when its own tab is
    // left.
    if (shownPage_ == PreviewPage)
        previewTab_->clear();
    shownPage_ = index;
    layoutDock_->setVisible(index == DesignPage);
    navigator_->setVisible(index == DesignPage);
    if (index != PreviewPage)
        return;
    if (!scriptTab_->compileScript())
        return; // the script tab has come forward with the error
    // Errors thrown while building the preview become an error box instead of escaping the slot.
    guarded([this] { previewTab_->showLayout(); });
}

DesignerWindow::~DesignerWindow()
{
    // The widgets that show the session go before it, so that nothing they do on their way out (an editor
    // committing as it loses the focus) reaches a session that is gone.
    delete takeCentralWidget();
    // Without these two deletes, the QMainWindow base would delete its child widgets only after
    // the session_ member had already been destroyed. The dock holds the tree, the data tree and
    // the inspector, all of which refer to the session.
    delete layoutDock_;
}

void DesignerWindow::guarded(const std::function<void()>& action)
{
    // Only std::exception is caught; its message is in CP874 and is converted for the error box.
    try {
        action();
    } catch (const std::exception& error) {
        services_.showError(this, QString::fromStdString(cp874ToUtf8(error.what())));
    }
}

void DesignerWindow::updateCaption()
{
    const std::string& file = template_.fileName();
    // File names are the file system's bytes, not the layout's code page.
    const QString name =
        file.empty() ? QStringLiteral("Untitled") : QFileInfo(QFile::decodeName(file.c_str())).fileName();
    setWindowFilePath(name);
    // Qt replaces "[*]" with the modified mark only while setWindowModified(true) is in force.
    setWindowTitle(QStringLiteral("Kestrova Designer - %1[*]").arg(name));
    setWindowModified(!session_->undoStack().isClean());
}

bool DesignerWindow::save()
{
    // An empty file name means the layout has never been saved, so a file is asked for.
    if (template_.fileName().empty())
        return saveAs();
    return saveTo(template_.fileName());
}

bool DesignerWindow::saveAs()
{
    const QString chosen = services_.chooseLayoutToSave(this, QFile::decodeName(template_.fileName().c_str()));
    if (chosen.isEmpty())
        return false;
    // encodeName gives the file system's bytes, the inverse of the decodeName used when the name
    // is shown.
    const std::string path = QFile::encodeName(chosen).toStdString();
    const std::string previous = template_.fileName();
    template_.setFileName(path);
    if (saveTo(path))
        return true;
    // saveTo updates the caption only on success, so the previous name is restored and the caption
    // derived from it again.
    template_.setFileName(previous);
    updateCaption();
    return false;
}

bool DesignerWindow::saveTo(const std::string& path)
{
    // A script error does not hold the layout back: it is shown on the Script tab and saved as it stands.
    scriptTab_->compileScript();
    try {
        template_.setFileName(path);
        template_.Save();
        // setClean marks the current undo position as saved; isClean() then clears the modified
        // mark until the next edit.
        session_->undoStack().setClean();
        updateCaption();
        return true;
    } catch (const std::exception& error) {
        services_.showError(this, QString::fromStdString(cp874ToUtf8(error.what())));
        return false;
    }
}

bool DesignerWindow::settleUnsavedChanges()
{
    // Script text not yet committed in the editor is taken into the report before the clean check,
    // so it counts as a change.
    scriptTab_->commitScript();
    if (session_->undoStack().isClean())
        return true;
    switch (services_.askUnsavedChanges(this, windowFilePath())) {
    // The save's own result is returned, so a failed or cancelled Save As also stops the new, open
    // or close that asked.
    case UnsavedChanges::Save: return save();
    case UnsavedChanges::Discard: return true;
    case UnsavedChanges::Cancel: break;
    }
    return false;
}

void DesignerWindow::newLayout()
{
    if (!settleUnsavedChanges())
        return;
    // As a load does, the new definition keeps the report's preview settings.
    TppReport initial;
    initial.previewFormSettings() = report_.previewFormSettings();
    initial.setModalPreview(report_.modalPreview());
    // The report is replaced in place, so the session and the tabs, which hold references to it,
    // see the new definition without being rebuilt.
    report_ = std::move(initial);
    // An empty file name makes the caption "Untitled" and sends the next Save to Save As.
    template_.setFileName({});
    layoutReplaced();
}

void DesignerWindow::openLayout()
{
    if (!settleUnsavedChanges())
        return;
    const QString current = QFile::decodeName(template_.fileName().c_str());
    const QString chosen = services_.chooseLayoutToOpen(this, QFileInfo(current).absolutePath());
    if (chosen.isEmpty())
        return;
    const std::string previous = template_.fileName();
    try {
        template_.setFileName(QFile::encodeName(chosen).toStdString());
        // LoadFromFile reads the name set on the line before, so the name must be set first.
        template_.LoadFromFile();
    } catch (const std::exception& error) {
        template_.setFileName(previous); // a failed load leaves the report as it was, and so its file
        services_.showError(this, QString::fromStdString(cp874ToUtf8(error.what())));
        return;
    }
    layoutReplaced();
}

void DesignerWindow::layoutReplaced()
{
    // The old selection names elements that may not exist in the new layout.
    session_->select({});
    // The history is reset so undo cannot reach back into the replaced layout; setClean then
    // leaves it unmodified.
    session_->undoStack().reset();
    session_->undoStack().setClean();
    updateCaption();
}

void DesignerWindow::placeWindow()
{
    const QRect saved = preferences_.geometry;
    // For example, a saved 500 x 700 becomes 600 x 700 with the 600 x 400 minimums.
    const QSize size(std::max(saved.width(), DesignerPreferences::minimumWidth),
                     std::max(saved.height(), DesignerPreferences::minimumHeight));
    resize(size);
    // No saved geometry, or a saved centre that lies on no screen, falls through to centring.
    const QScreen* screen = saved.isEmpty() ? nullptr : QGuiApplication::screenAt(saved.center());
    if (screen) {
        move(saved.topLeft());
        return;
    }
    // The window centres on its parent's screen or the primary screen; without either, it stays
    // where Qt places it.
    const QScreen* target = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (target) {
        QRect frame(QPoint(), size);
        frame.moveCenter(target->availableGeometry().center());
        move(frame.topLeft());
    }
}

void DesignerWindow::applyPreferences()
{
    DesignSurface& surface = view_->surface();
    SnapSettings snap = surface.snapSettings();
    snap.toGrid = preferences_.snapToGrid;
    snap.toElements = preferences_.snapToElements;
    // The surface works in micrometres: a 5 mm preference gives a step of 5000.
    snap.gridStep = preferences_.gridStepMm * 1000;
    surface.setSnapSettings(snap);
    surface.setShowGrid(preferences_.showGrid);
    view_->horizontalRuler().setInches(preferences_.inches);
    view_->verticalRuler().setInches(preferences_.inches);
    view_->setZoom(preferences_.zoomMode, preferences_.zoomPercent);
    placeWindow();
}

void DesignerWindow::storePreferences()
{
    const DesignSurface& surface = view_->surface();
    preferences_.geometry = QRect(pos(), size());
    preferences_.zoomMode = view_->zoomMode();
    preferences_.zoomPercent = surface.zoomPercent();
    preferences_.showGrid = surface.showGrid();
    preferences_.snapToGrid = surface.snapSettings().toGrid;
    preferences_.snapToElements = surface.snapSettings().toElements;
    // This converts back to millimetres, the inverse of applyPreferences.
    preferences_.gridStepMm = surface.snapSettings().gridStep / 1000;
    preferences_.inches = view_->horizontalRuler().inches();
    preferences_.save(preferencesPath_);
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    scriptTab_->commitScript(); // text typed in the editor is part of what the close query saves
    // Without a close query, closing always goes ahead; a refusal keeps the window open and leaves
    // the preferences unsaved.
    if (closeQuery_ && !closeQuery_()) {
        event->ignore();
        return;
    }
    storePreferences();
    event->accept();
}

void DesignerWindow::buildNavigator()
{
    auto* bar = navigator_ = addToolBar(QStringLiteral("Records"));
    bar->setObjectName(QStringLiteral("recordNavigator"));
    // Each button takes a function that computes the target record from the session as it stands
    // when the button is clicked.
    const auto add = [this, bar](const QString& name, const QString& text, auto target) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, target] { session_->setCurrentRecord(target(*session_)); });
    };
    add(QStringLiteral("firstRecord"), QStringLiteral("|<"), [](DesignerSession&) -> std::size_t { return 0; });
    add(QStringLiteral("priorRecord"), QStringLiteral("<"),
        [](DesignerSession& s) { return s.currentRecord() > 0 ? s.currentRecord() - 1 : 0; });
    add(QStringLiteral("nextRecord"), QStringLiteral(">"), [](DesignerSession& s) { return s.currentRecord() + 1; });
    // With no records, this gives 0 instead of underflowing recordCount() - 1.
    add(QStringLiteral("lastRecord"), QStringLiteral(">|"),
        [](DesignerSession& s) { return s.recordCount() > 0 ? s.recordCount() - 1 : 0; });
    recordLabel_ = new QLabel(bar);
    recordLabel_->setObjectName(QStringLiteral("recordPosition"));
    recordLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(recordLabel_);
    QAction* showData = bar->addAction(QStringLiteral("Show Data"));
    showData->setObjectName(QStringLiteral("showData"));
    showData->setCheckable(true);
    showData->setChecked(session_->showData());
    connect(showData, &QAction::toggled, session_.get(), &DesignerSession::setShowData);
    connect(session_.get(), &DesignerSession::recordChanged, this, &DesignerWindow::updateNavigator);
    // This sets the label once at the start; after that it follows recordChanged.
    updateNavigator();
}

void DesignerWindow::updateNavigator()
{
    const std::size_t count = session_->recordCount();
    // currentRecord() counts from 0: record 0 of 12 reads "Record 1 of 12".
    recordLabel_->setText(count == 0 ? QStringLiteral("No records")
                                     : QStringLiteral("Record %1 of %2").arg(session_->currentRecord() + 1).arg(count));
}

void showDesigner(TppReport& report, TppReportTemplate& layoutTemplate, TppDBPipeline* pipeline, QWidget* parent,
                  DesignerServices* services, std::function<bool()> closeQuery)
{
    // Null services fall back to standardDesignerServices().
    DesignerWindow window(report, layoutTemplate, pipeline, services ? *services : standardDesignerServices(),
                          DesignerPreferences::defaultPath(), parent);
    window.setCloseQuery(std::move(closeQuery));
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    // An accepted close hides the window and ends the loop. WaitForMoreEvents sleeps between
    // events instead of spinning. The window lives on this stack frame and is destroyed on return.
    while (window.isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace kestrova::report::ui
