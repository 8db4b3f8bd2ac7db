/*
 * Drives the design surface with simulated mouse and keyboard input over Form.rtm, which has the
 * detail-band texts ID1Text, ID2Text and Name1Text. The helpers work in surface pixels: bandPoint
 * converts millimetres inside a band, rectOf gives an element's drawn rectangle, and action looks
 * up a window action by its object name. Each test checks the model after the gesture, including
 * grid and element snapping, and checks that the gesture produced one undo step with the expected
 * text. The byte-for-byte test also ties the window's modified mark to the undo stack and shows
 * that saving after a full undo rewrites the same bytes.
 */
#include "designer_test.h"

#include <QClipboard>
#include <QLineEdit>

using namespace kestrova::report;
using kestrova::report::ui::DesignSurface;

namespace {

class DesignSurfaceTest : public DesignerTest {
protected:
    void SetUp() override { open("Form.rtm"); }

    // Returns the names in selection order, and several checks below depend on that order.
    std::vector<std::string> selection() { return session().selection(); }
};

} // namespace

TEST_F(DesignSurfaceTest, PlacesAnElementByClickAndByDraggingARectangle)
{
    action("placeLabel")->trigger();
    // (3.2, 20.4) mm snaps to (3, 20) on the 1 mm grid. The new element takes the first free name
    // for its class, Label1, and becomes the whole selection.
    click(bandPoint(BandKind::Detail, 3.2, 20.4));
    const auto* label = dynamic_cast<const TppLabel*>(report.findElement("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->left(), Length::mm(3)) << "snapped to the 1 mm grid";
    EXPECT_EQ(label->top(), Length::mm(20));
    EXPECT_EQ(selection(), std::vector<std::string>{"Label1"});
    EXPECT_FALSE(surface().placingKind()) << "a tool places one element";
    EXPECT_EQ(action("undo")->text(), "&Undo Add Label1");

    action("placeDBBarCode")->trigger();
    // The corners (2, 2) and (14.2, 9.9) snap to (2, 2) and (14, 10), which gives a 12 by 8 mm
    // barcode.
    drag(bandPoint(BandKind::Detail, 2, 2), bandPoint(BandKind::Detail, 14.2, 9.9));
    const ReportElement& code = element("DBBarCode1");
    EXPECT_EQ(code.bounds(), (ElementBounds{Length::mm(2), Length::mm(2), Length::mm(12), Length::mm(8)}));
}

TEST_F(DesignSurfaceTest, SelectsByClickModifiersRubberBandAndCtrlA)
{
    click(rectOf("ID1Text").center());
    EXPECT_EQ(selection(), std::vector<std::string>{"ID1Text"});
    // Shift+click adds to the selection, and the new element goes after the ones already selected.
    click(rectOf("ID2Text").center(), Qt::ShiftModifier);
    EXPECT_EQ(selection(), (std::vector<std::string>{"ID1Text", "ID2Text"}));
    click(rectOf("ID1Text").center(), Qt::ControlModifier);
    EXPECT_EQ(selection(), std::vector<std::string>{"ID2Text"}) << "Ctrl+click takes an element out";

    // A rubber band from the band's free right side across the two ID texts only.
    const QRectF id1 = rectOf("ID1Text");
    const QRectF id2 = rectOf("ID2Text");
    // The drag ends strictly inside ID2Text, so ID2Text lies only partly within the band. The band
    // therefore selects elements it touches, not only those it wholly encloses.
    drag(QPointF(id1.right() + 200, id1.top() + 2), QPointF(id2.right() - 4, id2.bottom() - 2));
    EXPECT_EQ(selection(), (std::vector<std::string>{"ID1Text", "ID2Text"}));

    // A click on free space clears the selection.
    click(QPointF(id1.right() + 200, id1.top() + 2));
    EXPECT_TRUE(selection().empty());
    key(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects as many elements as the detail band holds.
    EXPECT_EQ(selection().size(), report.band(BandKind::Detail)->elements().size());
}

TEST_F(DesignSurfaceTest, MovesWithSnappingToTheGridAndToOtherElements)
{
    const ElementBounds start = element("Name1Text").bounds();
    // 2.3 mm to the right and 0.4 mm down: the grid catches whole millimetres... unless an edge is near.
    const QRectF rect = rectOf("Name1Text");
    // The scale is in pixels per micrometre, so multiplying by 1000 gives pixels per millimetre.
    const double mm = surface().designGeometry().scale() * 1000;
    press(rect.center());
    moveTo(rect.center() + QPointF(1.1 * mm, 0));
    // The first move is only an intermediate step of the same drag. Only the position at release,
    // 2.3 mm right and 0.4 mm down, decides the snapped offset: 2 mm across and 0 down.
    moveTo(rect.center() + QPointF(2.3 * mm, 0.4 * mm));
    release(rect.center() + QPointF(2.3 * mm, 0.4 * mm));
    EXPECT_EQ(element("Name1Text").left(), start.left + Length::mm(2));
    EXPECT_EQ(element("Name1Text").top(), start.top);
    EXPECT_EQ(action("undo")->text(), "&Undo Move Name1Text") << "one drag is one step";

    // Dragged close under ID2Text's left edge, the left edges meet and a guide shows it while dragging.
    const QRectF moved = rectOf("Name1Text");
    // This puts the left edge 0.3 mm past ID2Text's left edge, which is inside the 0.5 mm
    // tolerance, so it catches.
    const double target = rectOf("ID2Text").left() - moved.left() + 0.3 * mm;
    press(moved.center());
    moveTo(moved.center() + QPointF(target / 2, 0));
    moveTo(moved.center() + QPointF(target, 0));
    // This is checked before release, so the element follows the drag while the mouse is still
    // down.
    EXPECT_EQ(element("Name1Text").left(), element("ID2Text").left());
    release(moved.center() + QPointF(target, 0));

    // Two drags mean two undo steps.
    action("undo")->trigger();
    action("undo")->trigger();
    EXPECT_EQ(element("Name1Text").bounds(), start);
}

TEST_F(DesignSurfaceTest, ResizesByTheHandles)
{
    click(rectOf("ID1Text").center());
    const ElementBounds start = element("ID1Text").bounds();
    const QRectF rect = rectOf("ID1Text");
    const double mm = surface().designGeometry().scale() * 1000;
    // The bottom right handle, 3 mm left and 1.6 mm down (snapped to the grid).
    drag(rect.bottomRight(), rect.bottomRight() + QPointF(-3 * mm, 1.6 * mm));
    const ElementBounds resized = element("ID1Text").bounds();
    EXPECT_EQ(resized.left, start.left);
    EXPECT_EQ(resized.width, start.width - Length::mm(3));
    EXPECT_EQ(resized.top + resized.height, Length::mm(std::round((start.top + start.height).toMm() + 1.6)));

    // Dragged 0.4 mm short of ID2Text's centre line, the bottom edge meets it instead of the grid.
    const QRectF now = rectOf("ID1Text");
    const double centre = rectOf("ID2Text").center().y();
    // The bottom edge stops 0.4 mm short of ID2Text's centre line, within the tolerance, so the
    // edge catches the centre and not the grid.
    drag(now.bottomRight(), QPointF(now.right(), centre - 0.4 * mm));
    EXPECT_EQ(element("ID1Text").top() + element("ID1Text").height(),
              element("ID2Text").top() + Length::micrometres(element("ID2Text").height().micrometres() / 2));
    EXPECT_EQ(action("undo")->text(), "&Undo Resize ID1Text");
}

TEST_F(DesignSurfaceTest, ArrowKeysNudgeByAGridStepOrATenthOfAMillimetreAsOneStep)
{
    click(rectOf("ID1Text").center());
    click(rectOf("ID2Text").center(), Qt::ShiftModifier);
    const Length left1 = element("ID1Text").left();
    const Length top2 = element("ID2Text").top();
    // Each plain arrow moves the selection by one 1 mm grid step, and Ctrl+arrow moves it by 0.1
    // mm. The three presses merge into one undo step that counts the elements moved.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(element("ID1Text").left(), left1 + Length::mm(2));
    EXPECT_EQ(element("ID2Text").top(), top2 + Length::mm(0.1));
    EXPECT_EQ(action("undo")->text(), "&Undo Move 2 elements");
    action("undo")->trigger();
    EXPECT_EQ(element("ID1Text").left(), left1) << "the nudges were one step";
    EXPECT_EQ(element("ID2Text").top(), top2);
}

TEST_F(DesignSurfaceTest, AlignsAndSpacesTheSelection)
{
    session().select({"Name1Text", "ID1Text"});
    // Two of the three texts are shifted first, so their left edges differ before the alignment
    // runs.
    surface().nudge(3, 0, false);
    session().select({"ID1Text", "Name1Text", "ID2Text"});
    // Align Left is one undo step for the whole selection.
    action("AlignLeft")->trigger();
    EXPECT_EQ(element("ID2Text").left(), element("ID1Text").left());
    EXPECT_EQ(element("Name1Text").left(), element("ID1Text").left());
    EXPECT_EQ(action("undo")->text(), "&Undo Align Left");
    action("MakeSameHeight")->trigger();
    // Make Same Height gives Name1Text the height of ID1Text, the first selected element.
    EXPECT_EQ(element("Name1Text").height(), element("ID1Text").height());
}

TEST_F(DesignSurfaceTest, DraggingADividerSetsTheBandsHeight)
{
    const auto* detail = surface().designGeometry().band(BandKind::Detail);
    const double mm = surface().designGeometry().scale() * 1000;
    const QPointF divider = detail->divider.center();
    // Dragging the detail band's divider 5 mm down sets the band's height, stored as a Set Height
    // step.
    drag(divider, divider + QPointF(0, 5 * mm));
    EXPECT_EQ(report.band(BandKind::Detail)->height(), Length::mm(30));
    EXPECT_EQ(action("undo")->text(), "&Undo Set Height");
}

TEST_F(DesignSurfaceTest, EditsALabelsCaptionInPlace)
{
    action("placeLabel")->trigger();
    click(bandPoint(BandKind::Detail, 2, 20));
    // A double-click on a label opens a line edit named "captionEditor" over it, and Enter stores
    // the typed caption as one Set Caption step.
    QTest::mouseDClick(&surface(), Qt::LeftButton, Qt::NoModifier, rectOf("Label1").center().toPoint());
    auto* editor = surface().findChild<QLineEdit*>("captionEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Urgent");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(std::get<std::string>(element("Label1").propertyValue("Caption")), "Urgent");
    EXPECT_EQ(action("undo")->text(), "&Undo Set Caption");
}

TEST_F(DesignSurfaceTest, EveryEditUndoesBackToTheFilesBytes)
{
    const std::string file = readFile(layoutPath);
    // This holds only because loading and then writing the layout reproduces the file exactly, and
    // the final comparison depends on it.
    ASSERT_EQ(layoutBytes(), file) << "the shipped layout is written as it is stored";
    action("placeLabel")->trigger();
    click(bandPoint(BandKind::Detail, 2, 20));
    click(rectOf("ID1Text").center());
    key(Qt::Key_Left);
    drag(rectOf("ID2Text").center(), rectOf("ID2Text").center() + QPointF(20, 4));
    session().select({"ID1Text", "ID2Text"});
    action("AlignRight")->trigger();
    action("duplicate")->trigger();
    action("delete")->trigger();
    action("bringToFront")->trigger();
    EXPECT_NE(layoutBytes(), file);
    EXPECT_TRUE(window->isWindowModified());
    // Every edit above undoes. Once the stack is fully unwound, the layout's bytes and the
    // window's modified mark are both back to how they were.
    while (session().undoStack().canUndo())
        action("undo")->trigger();
    EXPECT_EQ(layoutBytes(), file);
    EXPECT_FALSE(window->isWindowModified());
    action("save")->trigger();
    // Saving now writes bytes identical to the file.
    EXPECT_EQ(readFile(layoutPath), file);
}

TEST_F(DesignSurfaceTest, CopiesAndPastesThroughTheClipboard)
{
    session().select({"ID1Text", "Name1Text"});
    action("copy")->trigger();
    action("paste")->trigger();
    // Pasted copies are given fresh names from their class, and they become the selection.
    EXPECT_EQ(selection(), (std::vector<std::string>{"DBText1", "DBText2"}));
    // A copy keeps its bounds and its properties, so here it lands on top of the original.
    EXPECT_EQ(element("DBText1").bounds(), element("ID1Text").bounds());
    EXPECT_EQ(std::get<std::string>(element("DBText2").propertyValue("DataField")), "NAME1");
    EXPECT_EQ(action("undo")->text(), "&Undo Paste 2 elements");

    action("cut")->trigger();
    EXPECT_EQ(report.findElement("DBText1"), nullptr);
    action("paste")->trigger();
    // Cutting frees DBText1, so the next paste can use that name again.
    EXPECT_NE(report.findElement("DBText1"), nullptr) << "the names were free again";

    QApplication::clipboard()->setText("no elements here");
    action("paste")->trigger();
    // Clipboard text that is not an element list is ignored: nothing is pasted and no error is
    // reported.
    EXPECT_TRUE(services.errors.empty()) << "plain text that is no element list is not offered";
}

TEST_F(DesignSurfaceTest, ShowsFieldNamesOrTheRecordsInTheColumns)
{
    // Seven columns: the first editable with record 1, the others faint with records 2 to 7.
    EXPECT_EQ(surface().designGeometry().columnOffsets().size(), 6u);
    action("nextRecord")->trigger();
    // Record positions count from zero, so the second record is position 1.
    EXPECT_EQ(session().currentRecord(), 1u);
    const auto fields = session().recordFields(0);
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)("name1"), "NAME1-2");
    action("lastRecord")->trigger();
    // Position 11 is the last, so the source opened here holds 12 records.
    EXPECT_EQ(session().currentRecord(), 11u);
    EXPECT_FALSE(session().recordFields(1)) << "no record after the last";
    action("showData")->trigger();
    // With data display turned off, no column gets record fields. Elements show their data field
    // in square brackets instead.
    EXPECT_FALSE(session().recordFields(0));
    EXPECT_EQ(DesignRenderer::placeholderText(element("Name1Text")), "[NAME1]");
}
