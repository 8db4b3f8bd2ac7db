/*
 * Tests the designer window's own behaviour: the title and modified mark around saving, window
 * geometry and view preferences kept across sessions in a preferences file, the palette's pages of
 * element classes, and bands added and removed as undoable steps. A second DesignerWindow built
 * over the same report and preferences path shows that preferences written on close are read back
 * when a window opens.
 */
#include "designer_test.h"

#include "report/ui/designer/designer_preferences.h"
#include "report/ui/designer/palette.h"

#include <QScreen>

using namespace kestrova::report;
using kestrova::report::ui::DesignerPreferences;
using kestrova::report::ui::ZoomMode;

TEST_F(DesignerTest, CaptionNamesTheFileAndMarksChanges)
{
    open("BForm.rtm");
    // The title shows the file's name plus Qt's [*] placeholder, which appears only while the
    // window is modified.
    EXPECT_EQ(window->windowTitle(), "Kestrova Designer - BForm.rtm[*]");
    EXPECT_FALSE(window->isWindowModified());
    session().select({"HNText"});
    surface().nudge(1, 0, false);
    EXPECT_TRUE(window->isWindowModified());
    action("save")->trigger();
    EXPECT_FALSE(window->isWindowModified());
    // The saved file stores positions in micrometres, so after the nudge HNText's left edge is
    // written as 2000.
    EXPECT_NE(readFile(layoutPath).find("\"Left\": 2000"), std::string::npos);
}

TEST_F(DesignerTest, OpensCentredAtTheLeastSizeThenAsTheOperatorLeftIt)
{
    open("Form.rtm");
    EXPECT_EQ(window->size(), QSize(DesignerPreferences::minimumWidth, DesignerPreferences::minimumHeight));
    const QRect screen = window->screen()->availableGeometry();
    // On first opening the window is centred on the screen's available area, within 8 px.
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 8);

    window->resize(900, 650);
    window->move(screen.topLeft() + QPoint(40, 30));
    window->view().setZoom(ZoomMode::Percent, 150);
    // The grid starts shown, so this toggle turns it off.
    action("showGrid")->trigger();
    // Closing the window writes its geometry, zoom and grid setting to the preferences path.
    window->close();
    const DesignerPreferences stored = DesignerPreferences::load(preferencesPath());
    EXPECT_EQ(stored.geometry.size(), QSize(900, 650));
    EXPECT_EQ(stored.zoomMode, ZoomMode::Percent);
    EXPECT_EQ(stored.zoomPercent, 150);
    EXPECT_FALSE(stored.showGrid);

    ui::DesignerWindow again(report, layoutTemplate, nullptr, services, preferencesPath());
    EXPECT_EQ(again.size(), QSize(900, 650));
    EXPECT_EQ(again.view().surface().zoomPercent(), 150);
    EXPECT_FALSE(again.view().surface().showGrid());
}

TEST_F(DesignerTest, PreferencesNeverGoBesideTheExecutable)
{
    const QString path = DesignerPreferences::defaultPath();
    EXPECT_TRUE(path.endsWith("/designer.ini"));
    EXPECT_FALSE(path.startsWith(QCoreApplication::applicationDirPath() + "/"));
}

TEST_F(DesignerTest, PalettePagesOfferEveryElementClass)
{
    open("Form.rtm");
    auto& palette = window->palette();
    ASSERT_EQ(palette.count(), 2);
    EXPECT_EQ(palette.tabText(0), "Standard Components");
    EXPECT_EQ(palette.tabText(1), "Data Components");
    // Each element class gets one palette action.
    EXPECT_EQ(palette.actions().size(), static_cast<int>(elementClasses().size()));
    EXPECT_EQ(palette.action(ElementKind::CheckBox)->text(), "CheckBox");
    EXPECT_EQ(palette.action(ElementKind::DBCheckBox)->text(), "DBCheckBox");
}

TEST_F(DesignerTest, BandsComeAndGoAsUndoableSteps)
{
    open("Form.rtm");
    // A header band added through a command is laid out above the detail band.
    session().push(std::make_unique<AddBandCommand>(BandKind::Header));
    ASSERT_NE(surface().designGeometry().band(BandKind::Header), nullptr);
    EXPECT_LT(surface().designGeometry().band(BandKind::Header)->area.top(),
              surface().designGeometry().band(BandKind::Detail)->area.top());
    action("placeLabel")->trigger();
    click(bandPoint(BandKind::Header, 5, 2));
    EXPECT_EQ(report.bandOf(element("Label1"))->kind(), BandKind::Header);
    // The first undo removes the label and the second removes the band, which leaves the file's
    // bytes.
    action("undo")->trigger();
    action("undo")->trigger();
    EXPECT_EQ(surface().designGeometry().band(BandKind::Header), nullptr);
    EXPECT_EQ(layoutBytes(), readFile(layoutPath));
}
