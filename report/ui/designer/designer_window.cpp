#include "designer_window.h"

#include "design_surface.h"
#include "design_view.h"
#include "designer_services.h"
#include "designer_session.h"
#include "element_tree.h"
#include "palette.h"
#include "property_inspector.h"
#include "ruler.h"

#include "common/cp874.h"
#include "report/model/report_definition.h"
#include "report/template/report_template.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace kestrova::report::ui {

namespace {

constexpr int dockWidth = 280; // the tree and inspector beside the layout, at first

} // namespace

DesignerWindow::DesignerWindow(TppReport& report, TppReportTemplate& layoutTemplate, const RecordSource* records,
                               DesignerServices& services, QString preferencesPath, QWidget* parent)
    : QMainWindow(parent), report_(report), template_(layoutTemplate), services_(services),
      preferencesPath_(std::move(preferencesPath)), preferences_(DesignerPreferences::load(preferencesPath_)),
      session_(std::make_unique<DesignerSession>(report, records))
{
    setObjectName(QStringLiteral("designerWindow"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    palette_ = new Palette(central);
    view_ = new DesignView(*session_, central);
    layout->addWidget(palette_);
    layout->addWidget(view_, 1);
    setCentralWidget(central);

    auto* dock = layoutDock_ = new QDockWidget(QStringLiteral("Layout"), this);
    dock->setObjectName(QStringLiteral("layoutDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    auto* splitter = new QSplitter(Qt::Vertical, dock);
    tree_ = new ElementTree(*session_, splitter);
    inspector_ = new PropertyInspector(*session_, services_, splitter);
    splitter->setStretchFactor(1, 3);
    dock->setWidget(splitter);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    resizeDocks({dock}, {dockWidth}, Qt::Horizontal);

    DesignSurface& surface = view_->surface();
    connect(palette_, &Palette::toolChosen, &surface, [&surface](std::optional<ElementKind> kind) {
        surface.setPlacingKind(kind);
        surface.setFocus();
    });
    connect(&surface, &DesignSurface::placingFinished, palette_, &Palette::clearTool);
    connect(session_.get(), &DesignerSession::selectionChanged, this, [this] {
        const auto& selection = session_->selection();
        inspector_->setTargets(selection.empty() ? std::vector<std::string>{""} : selection);
    });
    connect(tree_, &ElementTree::objectChosen, this,
            [this](const std::string& name) { inspector_->setTargets({name}); });
    connect(session_.get(), &DesignerSession::errorRaised, this,
            [this](const QString& message) { services_.showError(this, message); });
    connect(session_.get(), &DesignerSession::changed, this, &DesignerWindow::updateCaption);

    buildMenus();
    buildNavigator();
    applyPreferences();
    updateCaption();
    surface.setFocus();
}

DesignerWindow::~DesignerWindow()
{
    // The widgets that show the session go before it, so that nothing they do on their way out (an editor
    // committing as it loses the focus) reaches a session that is gone.
    delete takeCentralWidget();
    delete layoutDock_;
}

void DesignerWindow::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        services_.showError(this, QString::fromStdString(cp874ToUtf8(error.what())));
    }
}

void DesignerWindow::updateCaption()
{
    const std::string& file = template_.fileName();
    const QString name =
        file.empty() ? QStringLiteral("Untitled") : QFileInfo(QString::fromStdString(cp874ToUtf8(file))).fileName();
    setWindowTitle(QStringLiteral("Kestrova Designer - %1[*]").arg(name));
    setWindowModified(!session_->undoStack().isClean());
}

bool DesignerWindow::save()
{
    try {
        template_.Save();
        session_->undoStack().setClean();
        updateCaption();
        return true;
    } catch (const std::exception& error) {
        services_.showError(this, QString::fromStdString(cp874ToUtf8(error.what())));
        return false;
    }
}

void DesignerWindow::placeWindow()
{
    const QRect saved = preferences_.geometry;
    const QSize size(std::max(saved.width(), DesignerPreferences::minimumWidth),
                     std::max(saved.height(), DesignerPreferences::minimumHeight));
    resize(size);
    const QScreen* screen = saved.isEmpty() ? nullptr : QGuiApplication::screenAt(saved.center());
    if (screen) {
        move(saved.topLeft());
        return;
    }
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
    preferences_.gridStepMm = surface.snapSettings().gridStep / 1000;
    preferences_.inches = view_->horizontalRuler().inches();
    preferences_.save(preferencesPath_);
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    if (closeQuery_ && !closeQuery_()) {
        event->ignore();
        return;
    }
    storePreferences();
    event->accept();
}

void DesignerWindow::buildNavigator()
{
    auto* bar = addToolBar(QStringLiteral("Records"));
    bar->setObjectName(QStringLiteral("recordNavigator"));
    const auto add = [this, bar](const QString& name, const QString& text, auto target) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, target] { session_->setCurrentRecord(target(*session_)); });
    };
    add(QStringLiteral("firstRecord"), QStringLiteral("|<"), [](DesignerSession&) -> std::size_t { return 0; });
    add(QStringLiteral("priorRecord"), QStringLiteral("<"),
        [](DesignerSession& s) { return s.currentRecord() > 0 ? s.currentRecord() - 1 : 0; });
    add(QStringLiteral("nextRecord"), QStringLiteral(">"), [](DesignerSession& s) { return s.currentRecord() + 1; });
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
    updateNavigator();
}

void DesignerWindow::updateNavigator()
{
    const std::size_t count = session_->recordCount();
    recordLabel_->setText(count == 0 ? QStringLiteral("No records")
                                     : QStringLiteral("Record %1 of %2").arg(session_->currentRecord() + 1).arg(count));
}

void showDesigner(TppReport& report, TppReportTemplate& layoutTemplate, const RecordSource* records, QWidget* parent,
                  DesignerServices* services)
{
    DesignerWindow window(report, layoutTemplate, records, services ? *services : standardDesignerServices(),
                          DesignerPreferences::defaultPath(), parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    while (window.isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace kestrova::report::ui
