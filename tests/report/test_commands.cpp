/*
 * Tests UndoStack with the edit commands that change a TppReport: adding and removing elements,
 * setting properties, moving and resizing, and macros. Whole report states are compared through
 * writeTemplateText. The cases cover undo and redo of each kind, renaming through the Name
 * property, refused commands that leave no record, the saved (clean) position and how a new push
 * drops the redo branch, and the rollback of a macro when one of its parts fails.
 */
#include "report/report.h"

#include <gtest/gtest.h>

using namespace kestrova::report;

namespace {

// The element gets no name here; the commands below address the first added label as Label1.
std::unique_ptr<TppLabel> label(const char* caption)
{
    auto element = std::make_unique<TppLabel>();
    element->setCaption(caption);
    return element;
}

} // namespace

TEST(UndoStack, UndoesAndRedoesEveryKindOfCommand)
{
    TppReport report;
    UndoStack stack(report);
    // The template text acts as a full snapshot of the report, so comparing two snapshots compares
    // every property at once.
    const std::string initial = writeTemplateText(report);

    stack.push(std::make_unique<AddElementCommand>(BandKind::Detail, label("first")));
    stack.push(std::make_unique<SetPropertyCommand>("Label1", "Caption", std::string("changed")));
    stack.push(std::make_unique<MoveResizeCommand>(
        "Label1", ElementBounds{Length::mm(1), Length::mm(2), Length::mm(30), Length::mm(4)}));
    // An empty element name addresses the report itself, and DetailBand addresses that band.
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 7));
    stack.push(std::make_unique<SetPropertyCommand>("DetailBand", "Height", Length::mm(25)));
    stack.push(std::make_unique<RemoveElementCommand>("Label1"));
    const std::string edited = writeTemplateText(report);
    EXPECT_EQ(report.findElement("Label1"), nullptr);
    EXPECT_EQ(stack.undoText(), "Delete Label1");

    // Undoing the removal restores the element with every earlier edit still applied: its caption,
    // its width and its band.
    stack.undo();
    const auto* restored = dynamic_cast<const TppLabel*>(report.findElement("Label1"));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->caption(), "changed");
    EXPECT_EQ(restored->bounds().width, Length::mm(30));
    EXPECT_EQ(report.bandOf(*restored)->kind(), BandKind::Detail);

    while (stack.canUndo())
        stack.undo();
    // Undoing everything matches the first snapshot exactly, and redoing everything matches the
    // edited one.
    EXPECT_EQ(writeTemplateText(report), initial);
    EXPECT_EQ(stack.redoText(), "Add Label1");

    while (stack.canRedo())
        stack.redo();
    EXPECT_EQ(writeTemplateText(report), edited);
}

TEST(UndoStack, RenamesThroughTheNameProperty)
{
    TppReport report;
    UndoStack stack(report);
    stack.push(std::make_unique<AddElementCommand>(BandKind::Detail, label("a")));
    stack.push(std::make_unique<AddElementCommand>(BandKind::Detail, label("b")));
    stack.push(std::make_unique<SetPropertyCommand>("Label1", "Name", std::string("IdText")));
    stack.push(std::make_unique<SetPropertyCommand>("IdText", "Caption", std::string("c")));
    EXPECT_NE(report.findElement("IdText"), nullptr);

    // The first undo reverts the caption and the second reverts the rename, so the element answers
    // to Label1 again.
    stack.undo();
    stack.undo();
    EXPECT_NE(report.findElement("Label1"), nullptr);
    EXPECT_EQ(report.findElement("IdText"), nullptr);
    stack.redo();
    EXPECT_NE(report.findElement("IdText"), nullptr);

    // A refused command changes nothing and is not recorded.
    EXPECT_THROW(stack.push(std::make_unique<SetPropertyCommand>("IdText", "Name", std::string("Label2"))),
                 EComponentError);
    // The rename clashes with the second label's name, so it throws; the top entry is still the
    // earlier rename, showing that nothing was recorded.
    EXPECT_EQ(stack.undoText(), "Set Name");
    // An enumeration index outside the listed names throws std::out_of_range.
    EXPECT_THROW(stack.push(std::make_unique<SetPropertyCommand>("IdText", "Alignment", 7)), std::out_of_range);
}

TEST(UndoStack, TracksTheSavedStateAndDropsTheRedoBranch)
{
    TppReport report;
    UndoStack stack(report);
    EXPECT_TRUE(stack.isClean());
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 2));
    stack.setClean();
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 3));
    EXPECT_FALSE(stack.isClean());
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    // Undoing below the clean position and then pushing discards the redo branch that held it, so
    // isClean stays false from then on.
    stack.undo();
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 4));
    EXPECT_FALSE(stack.canRedo());
    EXPECT_FALSE(stack.isClean()) << "the saved state can no longer be reached";
    stack.undo();
    EXPECT_FALSE(stack.isClean());
    // Only the pushes of 2 and 4 are left on the stack, and undoing the 4 returns Columns to 1.
    EXPECT_EQ(report.columns(), 1);
}

TEST(MacroCommand, RollsBackWhenAPartFails)
{
    TppReport report;
    report.addElement(BandKind::Detail, label("x"));
    UndoStack stack(report);
    std::vector<std::unique_ptr<EditCommand>> parts;
    parts.push_back(std::make_unique<SetPropertyCommand>("Label1", "Caption", std::string("y")));
    parts.push_back(std::make_unique<SetPropertyCommand>("Missing", "Caption", std::string("z")));
    // The second part names an element that does not exist and throws. The first part's caption
    // change is rolled back, and the stack records nothing.
    EXPECT_THROW(stack.push(std::make_unique<MacroCommand>("Align", std::move(parts))), std::out_of_range);
    EXPECT_EQ(dynamic_cast<TppLabel*>(report.findElement("Label1"))->caption(), "x");
    EXPECT_FALSE(stack.canUndo());
}
