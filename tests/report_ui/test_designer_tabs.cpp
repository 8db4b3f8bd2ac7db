/*
 * Tests the designer window's file, setup, preview, script and data-field features. Dialog answers
 * come from the test's services object: the file to save or open, the reply to the unsaved-changes
 * question, and the command a setup dialog returns. The same object records each error shown and
 * each dialog asked, so no real dialog appears. The tests check the template's file name, the
 * window title and modified mark, the layout's bytes, and the undo stack after each flow. Together
 * these show that a cancelled or failed operation changes nothing.
 */
#include "designer_test.h"

#include "report/commands/edit_command.h"
#include "report/ui/data/data_field_drag.h"
#include "report/ui/data/data_tree.h"
#include "report/ui/designer/preview_tab.h"
#include "report/ui/preview/page_view.h"
#include "report/ui/preview/print_preview_widget.h"
#include "report/ui/script/script_tab.h"

#include <QLabel>
#include <QMimeData>
#include <QTabWidget>

using namespace kestrova::report;
using kestrova::report::ui::DesignerWindow;
using kestrova::report::ui::UnsavedChanges;

namespace {

// Drops a field from the pipeline "ppData" onto a widget, as a drag from the data tree would. The
// mime data stays owned by the unique_ptr because neither event takes ownership of it.
void dropField(QWidget& target, QPointF at, const char* field, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::unique_ptr<QMimeData> mime(ui::dataFieldMimeData({"ppData", field}, QString()));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(&target, &enter);
    // The enter event goes first, as in a real drag, and the target must accept it before the drop
    // is sent.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(&target, &drop);
    ASSERT_TRUE(drop.isAccepted());
}

} // namespace

TEST_F(DesignerTest, SaveAsWritesTheNewFileAndMakesItTheLayoutsFile)
{
    open("BForm.rtm");
    const std::string original = readFile(layoutPath);
    session().select({"HNText"});
    surface().nudge(1, 0, false);

    services.layoutToSave = QString::fromStdString(directory.file("other/Copy.rtm"));
    // The folder is created beforehand so that this first save can succeed.
    std::filesystem::create_directories(directory.file("other"));
    action("saveAs")->trigger();
    // Save As switches the template to the new file. The title then shows that file's name, and
    // the layout counts as unmodified.
    EXPECT_EQ(layoutTemplate.fileName(), directory.file("other/Copy.rtm"));
    EXPECT_EQ(readFile(directory.file("other/Copy.rtm")), layoutBytes());
    EXPECT_EQ(readFile(layoutPath), original) << "the first file is left alone";
    EXPECT_EQ(window->windowTitle(), "Kestrova Designer - Copy.rtm[*]");
    EXPECT_FALSE(window->isWindowModified());

    // A save that fails keeps the file the layout had.
    services.layoutToSave = QString::fromStdString(directory.file("missing/folder/X.rtm"));
    action("saveAs")->trigger();
    ASSERT_EQ(services.errors.size(), 1u);
    // The second target's folder does not exist. The failure is reported once, and the file name
    // stays the one from the last successful save.
    EXPECT_TRUE(services.errors.front().startsWith("Cannot create file ")) << services.errors.front().toStdString();
    EXPECT_EQ(layoutTemplate.fileName(), directory.file("other/Copy.rtm"));
}

TEST_F(DesignerTest, SaveWithoutAFileAsksForOneAndCancelWritesNothing)
{
    open("Form.rtm");
    layoutTemplate.setFileName({});
    // With no file set, Save asks for one. When no file is chosen, nothing is written and no error
    // is reported.
    action("save")->trigger();
    EXPECT_TRUE(services.errors.empty());
    EXPECT_EQ(layoutTemplate.fileName(), "");

    services.layoutToSave = QString::fromStdString(directory.file("New.rtm"));
    action("save")->trigger();
    EXPECT_EQ(readFile(directory.file("New.rtm")), layoutBytes());
}

TEST_F(DesignerTest, NewAndOpenOfferToSaveUnsavedChangesAndStartAFreshHistory)
{
    open("BForm.rtm");
    session().select({"HNText"});
    surface().nudge(1, 0, false);
    const std::string edited = layoutBytes();

    services.unsavedChanges = UnsavedChanges::Cancel;
    action("newLayout")->trigger();
    // Before replacing an edited layout, the window asks about its changes and names the file in
    // the question.
    EXPECT_EQ(services.unsavedChangesAsked, QStringList{"BForm.rtm"});
    EXPECT_EQ(layoutBytes(), edited) << "a cancel keeps the layout";

    services.unsavedChanges = UnsavedChanges::Discard;
    action("newLayout")->trigger();
    // After Discard, the layout is the serialised default report. It has no file name and a fresh,
    // empty undo history, and the title reads Untitled.
    EXPECT_EQ(layoutBytes(), writeTemplateText(TppReport())) << "the initial definition";
    EXPECT_EQ(layoutTemplate.fileName(), "");
    EXPECT_FALSE(session().undoStack().canUndo());
    EXPECT_EQ(window->windowTitle(), "Kestrova Designer - Untitled[*]");

    services.layoutToOpen = QString::fromStdString(layoutPath);
    action("openLayout")->trigger();
    // Only the two New attempts asked. The new layout was unchanged, so Open replaced it without
    // asking.
    EXPECT_EQ(services.unsavedChangesAsked.size(), 2) << "a clean layout is replaced without a question";
    EXPECT_EQ(layoutTemplate.fileName(), layoutPath);
    EXPECT_NE(report.findElement("HNText"), nullptr);

    // A file that is no layout is refused and changes nothing.
    const std::string before = layoutBytes();
    services.layoutToOpen = QString::fromStdString(directory.write("notes.rtm", "hello"));
    action("openLayout")->trigger();
    ASSERT_EQ(services.errors.size(), 1u);
    // Content that is not a layout is refused with this message, and the file name and bytes from
    // before are kept.
    EXPECT_EQ(services.errors.front(), "Invalid Template Format");
    EXPECT_EQ(layoutTemplate.fileName(), layoutPath);
    EXPECT_EQ(layoutBytes(), before);
}

TEST_F(DesignerTest, SetupDialogsChangeTheLayoutAsOneUndoableStep)
{
    open("Form.rtm");
    // The page setup dialog's result is given as this command. Pushing it makes the dialog's
    // changes one undoable step.
    services.setupCommand = [] { return std::make_unique<SetPropertyCommand>("", "Columns", 3); };
    action("pageSetup")->trigger();
    EXPECT_EQ(report.columns(), 3);
    EXPECT_TRUE(window->isWindowModified());
    action("undo")->trigger();
    EXPECT_NE(report.columns(), 3);
    action("printToFileSetup")->trigger();
    // Each setup dialog asked is recorded by its title.
    EXPECT_EQ(services.setupsShown, (QStringList{"Page Setup", "Print to File Setup"}));
}

TEST_F(DesignerTest, PreviewTabShowsTheLayoutAsItIsNowOverTheRecords)
{
    open("BForm.rtm", 30);
    // The preview pages are built on entering the tab, from the layout as it is at that moment.
    window->tabs().setCurrentIndex(DesignerWindow::PreviewPage);
    ui::PrintPreviewWidget* preview = window->previewTab().preview();
    ASSERT_NE(preview, nullptr);
    const int pages = preview->pageView().pageCount();
    EXPECT_GT(pages, 0);

    // An edit made after leaving the tab shows on the next visit.
    window->tabs().setCurrentIndex(DesignerWindow::DesignPage);
    EXPECT_EQ(window->previewTab().preview(), nullptr) << "pages are dropped when the tab is left";
    // A column-count change while away alters the pages built on the next visit.
    session().push(std::make_unique<SetPropertyCommand>("", "Columns", 1));
    window->tabs().setCurrentIndex(DesignerWindow::PreviewPage);
    ASSERT_NE(window->previewTab().preview(), nullptr);
    EXPECT_NE(window->previewTab().preview()->pageView().pageCount(), pages);

    // Its Print never writes over the layout's file.
    const std::string layoutBefore = readFile(layoutPath);
    services.preview.printRequest = pdfRequest(layoutPath);
    // Printing to the layout's own path is refused with a message, and the layout file keeps its
    // bytes.
    emit window->previewTab().preview()->printRequested();
    ASSERT_EQ(services.preview.errors.size(), 1);
    EXPECT_TRUE(services.preview.errors.front().contains("it is the input file"))
        << services.preview.errors.front().toStdString();
    EXPECT_EQ(readFile(layoutPath), layoutBefore);
}

TEST_F(DesignerTest, AScriptErrorKeepsThePreviewShutAndPointsAtItsLine)
{
    open("Form.rtm");
    session().push(std::make_unique<SetPropertyCommand>(
        "", "Script", std::vector<std::string>{"procedure X;", "begin", "  Y :=;", "end;"}));
    window->tabs().setCurrentIndex(DesignerWindow::PreviewPage);
    // Compiling the script fails, so the window opens the Script tab instead of the preview and
    // builds no pages. The message points to the error's line, and the window stays open.
    EXPECT_EQ(window->tabs().currentIndex(), DesignerWindow::ScriptPage);
    EXPECT_EQ(window->previewTab().preview(), nullptr);
    EXPECT_TRUE(window->scriptTab().messageLine()->text().startsWith("Line 3, column "))
        << window->scriptTab().messageLine()->text().toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DesignerTest, DataFieldsDroppedOnABandBecomeBoundElements)
{
    open("BForm.rtm");
    // The first top-level item in the data tree lists 10 fields.
    EXPECT_EQ(window->dataTree().topLevelItem(0)->childCount(), 10);
    const std::size_t before = report.band(BandKind::Detail)->elements().size();

    // A plain drop adds a TppDBText bound to the field and selects it.
    dropField(surface(), bandPoint(BandKind::Detail, 2, 2), "HN");
    ASSERT_EQ(report.band(BandKind::Detail)->elements().size(), before + 1);
    const auto* text = report.findElement(session().selection().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->className(), "TppDBText");
    EXPECT_EQ(std::get<std::string>(text->propertyValue("DataField")), "HN");

    // With the barcode modifier held, the drop adds a TppDBBarCode instead.
    dropField(surface(), bandPoint(BandKind::Detail, 4, 4), "ID", ui::dataBarcodeModifier);
    const auto* barcode = report.findElement(session().selection().front());
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(barcode->className(), "TppDBBarCode");

    // Each drop was its own undo step, so two undos take both elements out.
    action("undo")->trigger();
    action("undo")->trigger();
    EXPECT_EQ(report.band(BandKind::Detail)->elements().size(), before);
}
