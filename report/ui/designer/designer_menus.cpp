/*
 * Builds DesignerWindow's menu bar: File, Edit, Align, View and Report menus, then an Insert menu
 * holding the palette's actions. Each action gets an objectName so it can be found by name, and
 * its triggered signal is connected to a session edit, a DesignerServices dialog or a view
 * setting. Edits that may throw run inside guarded, and dialog and band commands go through
 * session_->tryPush, which reports failures through errorRaised. Undo and Redo take their enabled
 * state and text from the session's changed signal, and the band submenus are enabled from the
 * report each time the Report menu opens.
 */
#include "designer_window.h"

#include "design_surface.h"
#include "design_view.h"
#include "designer_edits.h"
#include "designer_services.h"
#include "designer_session.h"
#include "palette.h"
#include "ruler.h"

#include "report/commands/band_commands.h"
#include "report/model/report_definition.h"
#include "report/ui/script/script_tab.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>

#include <array>
#include <cmath>

namespace kestrova::report::ui {

namespace {

// One band order for Move to Band and for the Add/Delete Band submenus; enableBands relies on the
// submenus' actions being in this same order.
constexpr std::array allBands{BandKind::Title, BandKind::Header, BandKind::Detail, BandKind::Footer, BandKind::Summary};

QString bandTitle(BandKind kind)
{
    return QString::fromLatin1(enumName(kind).data(), static_cast<int>(enumName(kind).size()));
}

// Every action gets an object name so it can be found by name; the shortcut defaults to none.
QAction* menuAction(QMenu* menu, const QString& objectName, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// This order is the menu bar's order; Insert comes last and adds palette_'s own QAction objects,
// so the palette and the menu share their enabled and checked state.
void DesignerWindow::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    buildAlignMenu();
    buildViewMenu();
    buildReportMenu();
    QMenu* insert = menuBar()->addMenu(QStringLiteral("&Insert"));
    insert->addActions(palette_->actions());
}

void DesignerWindow::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(menuAction(file, QStringLiteral("newLayout"), QStringLiteral("&New"), QKeySequence::New),
            &QAction::triggered, this, &DesignerWindow::newLayout);
    connect(menuAction(file, QStringLiteral("openLayout"), QStringLiteral("&Open..."), QKeySequence::Open),
            &QAction::triggered, this, &DesignerWindow::openLayout);
    connect(menuAction(file, QStringLiteral("save"), QStringLiteral("&Save"), QKeySequence::Save), &QAction::triggered,
            this, &DesignerWindow::save);
    connect(menuAction(file, QStringLiteral("saveAs"), QStringLiteral("Save &As..."), QKeySequence::SaveAs),
            &QAction::triggered, this, &DesignerWindow::saveAs);
    file->addSeparator();
    // Dialog results go through tryPush, so a failing edit is reported via errorRaised and the
    // dialog call returns normally.
    const PushCommand push = [this](std::unique_ptr<EditCommand> command) { session_->tryPush(std::move(command)); };
    connect(menuAction(file, QStringLiteral("pageSetup"), QStringLiteral("Page Set&up...")), &QAction::triggered, this,
            [this, push] { services_.editPageSetup(this, report_, push); });
    connect(menuAction(file, QStringLiteral("printToFileSetup"), QStringLiteral("Print to &File Setup...")),
            &QAction::triggered, this, [this, push] { services_.editPrintToFileSetup(this, report_, push); });
    file->addSeparator();
    // Close is wired to QWidget::close, so the window's closeEvent runs as it does for the
    // title-bar button.
    connect(menuAction(file, QStringLiteral("closeDesigner"), QStringLiteral("&Close"), QKeySequence::Close),
            &QAction::triggered, this, &QWidget::close);
}

void DesignerWindow::buildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // s and surface are captured by reference in the lambdas below, so session_ and view_ must
    // outlive these actions.
    DesignerSession& s = *session_;
    QAction* undo = menuAction(edit, QStringLiteral("undo"), QStringLiteral("&Undo"), QKeySequence::Undo);
    QAction* redo = menuAction(edit, QStringLiteral("redo"), QStringLiteral("&Redo"));
    // Redo has two shortcuts, Ctrl+Y and Ctrl+Shift+Z, set explicitly instead of
    // QKeySequence::Redo.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undo, &QAction::triggered, this, [this] { guarded([this] { session_->undoStack().undo(); }); });
    connect(redo, &QAction::triggered, this, [this] { guarded([this] { session_->undoStack().redo(); }); });
    // After a delete, Undo reads "&Undo " followed by that step's undoText; when nothing can be
    // undone it is disabled and reads plain "&Undo".
    const auto updateUndo = [this, undo, redo] {
        const UndoStack& stack = session_->undoStack();
        undo->setEnabled(stack.canUndo());
        redo->setEnabled(stack.canRedo());
        undo->setText(stack.canUndo() ? QStringLiteral("&Undo %1").arg(QString::fromStdString(stack.undoText()))
                                      : QStringLiteral("&Undo"));
        redo->setText(stack.canRedo() ? QStringLiteral("&Redo %1").arg(QString::fromStdString(stack.redoText()))
                                      : QStringLiteral("&Redo"));
    };
    connect(session_.get(), &DesignerSession::changed, this, updateUndo);
    // Called once now, so the menu is right before the first change arrives.
    updateUndo();
    edit->addSeparator();

    DesignSurface& surface = view_->surface();
    // The clipboard takes ownership of the released QMimeData.
    const auto copyTo = [](std::unique_ptr<QMimeData> data) { QApplication::clipboard()->setMimeData(data.release()); };
    connect(menuAction(edit, QStringLiteral("cut"), QStringLiteral("Cu&t"), QKeySequence::Cut), &QAction::triggered,
            this, [this, &s, copyTo] { guarded([&] { copyTo(cutSelection(s)); }); });
    connect(menuAction(edit, QStringLiteral("copy"), QStringLiteral("&Copy"), QKeySequence::Copy), &QAction::triggered,
            this, [&s, copyTo] { copyTo(copySelection(s)); });
    connect(menuAction(edit, QStringLiteral("paste"), QStringLiteral("&Paste"), QKeySequence::Paste),
            &QAction::triggered, this, [this, &s, &surface] {
                guarded([&] {
                    // Paste does nothing when the clipboard has no data or canPaste rejects it;
                    // marked text that holds no elements still throws EInvalidTemplateError,
                    // inside guarded.
                    if (const QMimeData* data = QApplication::clipboard()->mimeData(); data && canPaste(*data))
                        pasteElements(s, *data, surface.targetBand());
                });
            });
    connect(menuAction(edit, QStringLiteral("duplicate"), QStringLiteral("D&uplicate"), Qt::CTRL | Qt::Key_D),
            &QAction::triggered, this, [this, &s, &surface] {
                // The duplicate offset is the grid step rounded to whole micrometres; a gridStep
                // of 1000.4 gives 1000.
                guarded(
                    [&] { duplicateSelection(s, Length::micrometres(std::llround(surface.snapSettings().gridStep))); });
            });
    connect(menuAction(edit, QStringLiteral("delete"), QStringLiteral("&Delete"), QKeySequence::Delete),
            &QAction::triggered, this, [this, &s] { guarded([&] { deleteSelection(s); }); });
    connect(menuAction(edit, QStringLiteral("selectAll"), QStringLiteral("Select &All"), QKeySequence::SelectAll),
            &QAction::triggered, &surface, &DesignSurface::selectAll);
    edit->addSeparator();
    connect(menuAction(edit, QStringLiteral("bringToFront"), QStringLiteral("Bring to &Front")), &QAction::triggered,
            this, [this, &s] { guarded([&] { orderSelection(s, ChangeOrderCommand::Direction::ToFront); }); });
    connect(menuAction(edit, QStringLiteral("sendToBack"), QStringLiteral("Send to &Back")), &QAction::triggered, this,
            [this, &s] { guarded([&] { orderSelection(s, ChangeOrderCommand::Direction::ToBack); }); });
    QMenu* toBand = edit->addMenu(QStringLiteral("&Move to Band"));
    // One submenu entry per band in allBands, each lambda capturing its kind by value.
    for (BandKind kind : allBands)
        connect(toBand->addAction(bandTitle(kind)), &QAction::triggered, this,
                [this, &s, kind] { guarded([&] { moveSelectionToBand(s, kind); }); });
}

void DesignerWindow::buildAlignMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Align"));
    // Menu order; separators after VerticalCentres and SameHeight split edges and centres, sizes,
    // and spacing.
    const std::array alignments{Arrangement::Left,
                                Arrangement::Right,
                                Arrangement::Top,
                                Arrangement::Bottom,
                                Arrangement::HorizontalCentres,
                                Arrangement::VerticalCentres,
                                Arrangement::SameWidth,
                                Arrangement::SameHeight,
                                Arrangement::SpaceHorizontally,
                                Arrangement::SpaceVertically};
    for (Arrangement alignment : alignments) {
        const QString text = QString::fromStdString(alignmentText(alignment));
        // The object name is the menu text without spaces, so a text "Same Width" would give
        // "SameWidth".
        QAction* action = menuAction(menu, QString(text).remove(QLatin1Char(' ')), text);
        connect(action, &QAction::triggered, this,
                [this, alignment] { guarded([&] { alignSelection(*session_, alignment); }); });
        if (alignment == Arrangement::VerticalCentres || alignment == Arrangement::SameHeight)
            menu->addSeparator();
    }
}

void DesignerWindow::buildViewMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&View"));
    DesignSurface& surface = view_->surface();
    // QActionGroup is exclusive by default, so only one zoom mode is checked at a time.
    auto* zoomGroup = new QActionGroup(this);
    // Captures by reference only while buildViewMenu runs; the lambdas it connects capture by
    // value.
    const auto zoomAction = [&](const QString& name, const QString& text, ZoomMode mode, const QKeySequence& key) {
        QAction* action = menuAction(menu, name, text, key);
        action->setCheckable(true);
        zoomGroup->addAction(action);
        // Each mode's action passes 100 as the percent, so 100 Percent always resets to 100.
        connect(action, &QAction::triggered, this, [this, mode] { view_->setZoom(mode, 100); });
        // Checks follow the view's zoomModeChanged, so Zoom In or Out or any other mode change
        // also updates the group.
        connect(view_, &DesignView::zoomModeChanged, action,
                [action, mode](ZoomMode now) { action->setChecked(now == mode); });
    };
    zoomAction(QStringLiteral("zoomWholePage"), QStringLiteral("Whole &Page"), ZoomMode::WholePage, {});
    zoomAction(QStringLiteral("zoomPageWidth"), QStringLiteral("Page &Width"), ZoomMode::PageWidth, {});
    zoomAction(QStringLiteral("zoom100"), QStringLiteral("&100 Percent"), ZoomMode::Percent, Qt::CTRL | Qt::Key_0);
    connect(menuAction(menu, QStringLiteral("zoomIn"), QStringLiteral("Zoom &In"), QKeySequence::ZoomIn),
            &QAction::triggered, this,
            [this, &surface] { view_->setZoom(ZoomMode::Percent, surface.zoomPercent() * 1.25); });
    connect(menuAction(menu, QStringLiteral("zoomOut"), QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut),
            &QAction::triggered, this,
            [this, &surface] { view_->setZoom(ZoomMode::Percent, surface.zoomPercent() / 1.25); });
    menu->addSeparator();
    // The initial setChecked comes before the connect, so apply runs only on later toggles.
    const auto toggle = [&](const QString& name, const QString& text, bool on, auto apply) {
        QAction* action = menuAction(menu, name, text);
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::toggled, this, apply);
    };
    toggle(QStringLiteral("showGrid"), QStringLiteral("Show &Grid"), surface.showGrid(),
           [&surface](bool on) { surface.setShowGrid(on); });
    toggle(QStringLiteral("snapToGrid"), QStringLiteral("Snap to G&rid"), surface.snapSettings().toGrid,
           [&surface](bool on) {
               // Copies the settings, changes one flag and writes them back, so the other snap
               // settings stay as they were.
               SnapSettings snap = surface.snapSettings();
               snap.toGrid = on;
               surface.setSnapSettings(snap);
           });
    toggle(QStringLiteral("snapToElements"), QStringLiteral("Snap to &Elements"), surface.snapSettings().toElements,
           [&surface](bool on) {
               SnapSettings snap = surface.snapSettings();
               snap.toElements = on;
               surface.setSnapSettings(snap);
           });
    // Both rulers share one setting, which starts from the horizontal ruler's state.
    toggle(QStringLiteral("inches"), QStringLiteral("Rulers in &Inches"), view_->horizontalRuler().inches(),
           [this](bool on) {
               view_->horizontalRuler().setInches(on);
               view_->verticalRuler().setInches(on);
           });
}

void DesignerWindow::buildReportMenu()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Report"));
    QMenu* add = menu->addMenu(QStringLiteral("&Add Band"));
    QMenu* remove = menu->addMenu(QStringLiteral("&Delete Band"));
    for (BandKind kind : allBands) {
        connect(add->addAction(bandTitle(kind)), &QAction::triggered, this,
                [this, kind] { session_->tryPush(std::make_unique<AddBandCommand>(kind)); });
        connect(remove->addAction(bandTitle(kind)), &QAction::triggered, this,
                [this, kind] { session_->tryPush(std::make_unique<RemoveBandCommand>(kind)); });
    }
    // Recomputed whenever the menu opens, since bands change through undo and redo too. Index i
    // maps to the i-th action because both submenus were filled from allBands in order.
    const auto enableBands = [this, add, remove] {
        for (std::size_t i = 0; i < allBands.size(); ++i) {
            const bool present = session_->report().band(allBands[i]) != nullptr;
            add->actions()[static_cast<int>(i)]->setEnabled(!present);
            remove->actions()[static_cast<int>(i)]->setEnabled(present);
        }
    };
    connect(menu, &QMenu::aboutToShow, this, enableBands);
    menu->addSeparator();
    // The entry is scriptTab_'s own compile action, so it shares that action's state.
    menu->addAction(scriptTab_->compileAction());
}

} // namespace kestrova::report::ui
