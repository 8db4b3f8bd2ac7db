/*
 * Exercises the designer's editing commands through UndoStack. Each command, applied, undone and
 * redone, must leave the written template text byte-identical to the matching earlier state.
 * Observers must get a ModelChange describing each change. Consecutive similar edits merge into
 * one undo step until merging is closed or the state is saved, and bad renames and out-of-range
 * values are refused before anything changes. The tests build reports with threeLabels or
 * sampleReport, push commands onto a stack bound to the report and compare writeTemplateText
 * snapshots; the last tests cover property descriptions and the copy-and-paste text format for
 * elements.
 */
#include "report/report.h"
#include "sample_report.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova::report;

namespace {

// Boxes are given in millimetres and default to 20 by 5 mm, so a call with only a position gives
// every test label the same size.
ElementBounds box(double left, double top, double width = 20, double height = 5)
{
    return {Length::mm(left), Length::mm(top), Length::mm(width), Length::mm(height)};
}

std::unique_ptr<ReportElement> labelAt(const char* name, double left, double top)
{
    // The caption is set to the name so each label's printed text differs as well.
    auto label = std::make_unique<TppLabel>();
    label->setName(name);
    label->setCaption(name);
    label->setBounds(box(left, top));
    return label;
}

// A report with a header holding H1 and a detail band holding A, B and C in that painting order.
TppReport threeLabels()
{
    TppReport report;
    report.addElement(BandKind::Header, labelAt("H1", 0, 0));
    report.addElement(BandKind::Detail, labelAt("A", 1, 1));
    report.addElement(BandKind::Detail, labelAt("B", 2, 2));
    report.addElement(BandKind::Detail, labelAt("C", 3, 3));
    return report;
}

std::vector<std::string> namesIn(const TppReport& report, BandKind kind)
{
    std::vector<std::string> names;
    // A band that does not exist yields an empty list rather than a failure.
    if (const Band* band = report.band(kind))
        for (const auto& element : band->elements())
            names.push_back(element->name());
    return names;
}

class RecordingObserver : public ModelObserver {
public:
    // Keeps a copy of every change so tests can index them in the order they were sent.
    void modelChanged(const ModelChange& change) override { changes.push_back(change); }
    std::vector<ModelChange> changes;
};

struct CommandCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    // Builds a fresh command each time, since each case runs on its own new report and stack.
    std::function<std::unique_ptr<EditCommand>()> make;
    // The text the stack must report for undo after the push and for redo after the undo.
    const char* text;
    std::function<void(const TppReport&)> check; // after redo
};

} // namespace

// Each command: done, undone back to the same bytes, redone to the same bytes as the first time.
TEST(DesignerCommands, EveryCommandUndoesAndRedoesToTheSameBytes)
{
    const CommandCase cases[] = {
        {"set a property", [] { return std::make_unique<SetPropertyCommand>("A", "Caption", std::string("x")); },
         "Set Caption",
         [](const TppReport& r) {
             EXPECT_EQ(r.findElement("A")->propertyValue("Caption"), PropertyValue(std::string("x")));
         }},
        {"rename", [] { return std::make_unique<SetPropertyCommand>("A", "Name", std::string("IdText")); }, "Set Name",
         [](const TppReport& r) { EXPECT_NE(r.findElement("IdText"), nullptr); }},
        {"move several",
         [] {
             return std::make_unique<MoveResizeCommand>(
                 std::vector<ElementPlacement>{{"A", box(5, 1)}, {"B", box(6, 2)}, {"C", box(7, 3)}});
         },
         "Move 3 elements", [](const TppReport& r) { EXPECT_EQ(r.findElement("C")->left(), Length::mm(7)); }},
        {"resize one", [] { return std::make_unique<MoveResizeCommand>("B", box(2, 2, 30, 6)); }, "Resize B",
         [](const TppReport& r) { EXPECT_EQ(r.findElement("B")->width(), Length::mm(30)); }},
        {"add", [] { return std::make_unique<AddElementCommand>(BandKind::Footer, labelAt("F", 0, 0)); }, "Add F",
         [](const TppReport& r) { EXPECT_EQ(namesIn(r, BandKind::Footer), std::vector<std::string>{"F"}); }},
        {"remove", [] { return std::make_unique<RemoveElementCommand>("B"); }, "Delete B",
         [](const TppReport& r) {
             EXPECT_EQ(namesIn(r, BandKind::Detail), (std::vector<std::string>{"A", "C"}));
         }},
        {"bring to front",
         [] {
             return std::make_unique<ChangeOrderCommand>(std::vector<std::string>{"B", "A"},
                                                         ChangeOrderCommand::Direction::ToFront);
         },
         "Bring to Front",
         [](const TppReport& r) {
             // Bringing B and A to the front puts them after C in their existing painting order, A
             // then B, not in the order they were listed.
             EXPECT_EQ(namesIn(r, BandKind::Detail), (std::vector<std::string>{"C", "A", "B"}));
         }},
        {"send to back",
         [] {
             return std::make_unique<ChangeOrderCommand>(std::vector<std::string>{"C", "B"},
                                                         ChangeOrderCommand::Direction::ToBack);
         },
         "Send to Back",
         [](const TppReport& r) {
             // Sending C and B to the back puts them before A, again keeping their existing order,
             // B then C.
             EXPECT_EQ(namesIn(r, BandKind::Detail), (std::vector<std::string>{"B", "C", "A"}));
         }},
        {"move to another band", [] { return std::make_unique<MoveToBandCommand>("B", BandKind::Header, box(9, 0)); },
         "Move B to Header",
         [](const TppReport& r) {
             // The moved element joins the header after its existing element and takes the bounds
             // given with the command.
             EXPECT_EQ(namesIn(r, BandKind::Header), (std::vector<std::string>{"H1", "B"}));
             EXPECT_EQ(r.findElement("B")->left(), Length::mm(9));
         }},
        {"add a band", [] { return std::make_unique<AddBandCommand>(BandKind::Summary); }, "Add Summary band",
         [](const TppReport& r) { EXPECT_NE(r.band(BandKind::Summary), nullptr); }},
        {"remove a band with its elements", [] { return std::make_unique<RemoveBandCommand>(BandKind::Detail); },
         "Delete Detail band",
         [](const TppReport& r) {
             EXPECT_EQ(r.band(BandKind::Detail), nullptr);
             // Removing the band also removes its elements, so A can no longer be found.
             EXPECT_EQ(r.findElement("A"), nullptr);
         }},
        {"paste a group",
         [] {
             std::vector<std::unique_ptr<ReportElement>> group;
             group.push_back(labelAt("A", 0, 10));
             group.push_back(labelAt("New", 5, 10));
             return std::make_unique<AddElementsCommand>("Paste", BandKind::Detail, std::move(group));
         },
         "Paste 2 elements",
         [](const TppReport& r) {
             // The taken name gets a fresh one of its class; the free name is kept.
             EXPECT_EQ(namesIn(r, BandKind::Detail), (std::vector<std::string>{"A", "B", "C", "Label1", "New"}));
         }},
        {"set a band's height",
         [] { return std::make_unique<SetPropertyCommand>("DetailBand", "Height", Length::mm(9)); }, "Set Height",
         [](const TppReport& r) { EXPECT_EQ(r.band(BandKind::Detail)->height(), Length::mm(9)); }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh report and stack, so no case sees the effects of an
        // earlier one.
        TppReport report = threeLabels();
        UndoStack stack(report);
        // The template texts before and after the push are the byte snapshots that undo and redo
        // must return to.
        const std::string before = writeTemplateText(report);
        stack.push(c.make());
        // The check runs once after the first do and again after redo, to show the redone state
        // has the same effect.
        c.check(report);
        EXPECT_EQ(stack.undoText(), c.text);
        const std::string after = writeTemplateText(report);
        stack.undo();
        EXPECT_EQ(writeTemplateText(report), before);
        EXPECT_EQ(stack.redoText(), c.text);
        stack.redo();
        EXPECT_EQ(writeTemplateText(report), after);
        c.check(report);
    }
}

TEST(DesignerCommands, ObserversHearWhatChangedAfterDoUndoAndRedo)
{
    TppReport report = threeLabels();
    UndoStack stack(report);
    RecordingObserver observer;
    stack.addObserver(&observer);

    // A move of two elements changes only Left and Top, so the expected change lists both elements
    // and just those two properties.
    stack.push(std::make_unique<MoveResizeCommand>(std::vector<ElementPlacement>{{"A", box(5, 1)}, {"B", box(6, 2)}}));
    ModelChange moved;
    moved.elements = {"A", "B"};
    moved.properties = {"Left", "Top"};
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0], moved) << "a move is no resize: the drawings can stay";

    stack.push(std::make_unique<SetPropertyCommand>("A", "Name", std::string("IdText")));
    // A rename reports the old and new name as a pair and lists the changed element under its new
    // name.
    EXPECT_EQ(observer.changes[1].renamed, (std::vector<ModelChange::Rename>{{"A", "IdText"}}));
    EXPECT_EQ(observer.changes[1].elements, std::vector<std::string>{"IdText"});
    stack.undo();
    // Undoing the rename reports the reverse pair.
    EXPECT_EQ(observer.changes[2].renamed, (std::vector<ModelChange::Rename>{{"IdText", "A"}}));
    EXPECT_EQ(observer.changes[2].elements, std::vector<std::string>{"A"}) << "named as after the undo";

    stack.push(std::make_unique<RemoveElementCommand>("C"));
    EXPECT_EQ(observer.changes[3].removed, std::vector<std::string>{"C"});
    // A removal also names the band that lost the element.
    EXPECT_EQ(observer.changes[3].bands, std::vector<BandKind>{BandKind::Detail});
    stack.undo();
    // Undoing a removal is reported as an addition, with an empty removed list.
    EXPECT_EQ(observer.changes[4].added, std::vector<std::string>{"C"});
    EXPECT_TRUE(observer.changes[4].removed.empty());
    stack.redo();
    EXPECT_EQ(observer.changes[5].removed, std::vector<std::string>{"C"});

    // The empty object name addresses the report itself, and the change is flagged as a
    // report-level one.
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 3));
    EXPECT_TRUE(observer.changes[6].report);
    EXPECT_EQ(observer.changes[6].properties, std::vector<std::string>{"Columns"});

    stack.reset();
    // reset is reported as a change to everything.
    EXPECT_TRUE(observer.changes[7].everything);

    // A refused command tells nobody.
    EXPECT_THROW(stack.push(std::make_unique<SetPropertyCommand>("A", "Width", Length::mm(-1))), kestrova::ERangeError);
    stack.removeObserver(&observer);
    stack.push(std::make_unique<SetPropertyCommand>("", "Columns", 4));
    // Changes 0 to 7 are the eight recorded above; the refused push added none, and the push after
    // removeObserver reaches no one.
    EXPECT_EQ(observer.changes.size(), 8u);
}

TEST(DesignerCommands, NudgesAndTypingMergeIntoOneStepUntilClosed)
{
    TppReport report = threeLabels();
    UndoStack stack(report);
    const std::string before = writeTemplateText(report);
    const auto nudge = [&](double left) {
        stack.push(std::make_unique<MoveResizeCommand>(
            std::vector<ElementPlacement>{{"A", box(left, 1)}, {"B", box(left + 1, 2)}}));
    };
    // Three nudges of the same two elements merge into a single "Move 2 elements" step.
    nudge(2);
    nudge(3);
    nudge(4);
    EXPECT_EQ(stack.undoText(), "Move 2 elements");
    stack.push(std::make_unique<SetPropertyCommand>("A", "Font.Size", 12.0));
    stack.push(std::make_unique<SetPropertyCommand>("A", "Font.Size", 14.0));
    stack.push(std::make_unique<SetPropertyCommand>("B", "Font.Size", 14.0)); // another object: a step of its own
    // The first undo reverts B's separate step, and the second reverts A's two merged font-size
    // changes together, back to 10.
    stack.undo();
    stack.undo();
    EXPECT_EQ(std::get<double>(report.findElement("A")->propertyValue("Font.Size")), 10.0);
    // The third undo reverts the merged nudges and restores the starting bytes.
    stack.undo();
    EXPECT_EQ(writeTemplateText(report), before) << "three nudges were one step";

    // A closed step takes nothing more in; a different set of elements starts a step too.
    nudge(2);
    // After closeMerging, nudge(3) starts a new step, and moving A alone is a different set of
    // elements, so three steps exist.
    stack.closeMerging();
    nudge(3);
    stack.push(std::make_unique<MoveResizeCommand>("A", box(4, 1)));
    // Two undos revert the move of A and nudge(3), leaving A at the 2 mm of the closed first step.
    stack.undo();
    stack.undo();
    EXPECT_EQ(report.findElement("A")->left(), Length::mm(2));

    // The saved state is never merged into, so it stays reachable.
    stack.setClean();
    // nudge(8) and nudge(9) merge with each other but not into the step that ends at the saved
    // state, so one undo returns exactly to it.
    nudge(8);
    nudge(9);
    stack.undo();
    EXPECT_TRUE(stack.isClean());
}

TEST(DesignerCommands, RenamesRefuseTakenAndInvalidNamesWithTheEnginesMessage)
{
    // Names clash ignoring case, so "b" is taken by B, and band names share the same namespace; a
    // name must not start with a digit, hold a space or be empty.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "A component named B already exists."},
        {"b", "A component named b already exists."},
        {"DetailBand", "A component named DetailBand already exists."},
        {"1abc", "'1abc' is not a valid component name."},
        {"my label", "'my label' is not a valid component name."},
        {"", "'' is not a valid component name."},
    };
    for (const auto& [name, message] : cases) {
        TppReport report = threeLabels();
        UndoStack stack(report);
        const std::string before = writeTemplateText(report);
        try {
            stack.push(std::make_unique<SetPropertyCommand>("A", "Name", std::string(name)));
            ADD_FAILURE() << name << " was taken";
        } catch (const EComponentError& error) {
            // The message quotes the name exactly as it was typed.
            EXPECT_STREQ(error.what(), message);
        }
        // A refused rename changes nothing and leaves no undo step.
        EXPECT_EQ(writeTemplateText(report), before) << name;
        EXPECT_FALSE(stack.canUndo()) << name;
    }
}

TEST(DesignerCommands, EditsOutsideAPropertysBoundsAreRefused)
{
    // Each case names an object ("" for the report), a property, a value outside its bounds or
    // aimed at a read-only property, and the exact message expected.
    const struct {
        const char* object;
        const char* property;
        PropertyValue value;
        const char* message;
    } cases[] = {
        {"A", "Width", Length::mm(-1), "Width must be from 0 to 2000 mm."},
        {"A", "Font.Size", 0.5, "Font.Size must be from 1 to 1638."},
        {"", "Columns", 0, "Columns must be from 1 to 100."},
        {"", "Version", std::string("10"), "Version is read-only."},
    };
    for (const auto& c : cases) {
        TppReport report = threeLabels();
        UndoStack stack(report);
        const std::string before = writeTemplateText(report);
        try {
            stack.push(std::make_unique<SetPropertyCommand>(c.object, c.property, c.value));
            ADD_FAILURE() << c.property << " took the value";
        } catch (const kestrova::ERangeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // A refused value leaves the report unchanged.
        EXPECT_EQ(writeTemplateText(report), before) << c.property;
    }
}

TEST(PropertyDescriptions, GiveEveryInspectedPropertyACategoryAndSummary)
{
    const TppReport report = sampleReport();
    // The report, every band and every element are collected so that one loop checks them all.
    std::vector<const PropertyObject*> objects{&report};
    for (const auto& band : report.bands()) {
        objects.push_back(band.get());
        for (const auto& element : band->elements())
            objects.push_back(element.get());
    }
    for (const PropertyObject* object : objects)
        for (const PropertyInfo& info : object->properties()) {
            // Properties hidden from the inspector are skipped, and on the report so are those not
            // stored.
            if (!info.inspected || (object == &report && !info.stored))
                continue;
            EXPECT_FALSE(info.description.summary.empty()) << object->className() << "." << info.name;
        }
    const PropertyInfo* width = TppLabel().properties().find("Width");
    // Width's minimum of 0 agrees with the refused -1 mm width in the bounds test above.
    EXPECT_EQ(width->description.category, "Position");
    EXPECT_EQ(width->description.minimum, 0.0);
}

TEST(ElementText, CopiedElementsPasteBackWithEverySetting)
{
    const TppReport report = sampleReport();
    std::vector<const ReportElement*> copied;
    for (const auto& element : report.band(BandKind::Detail)->elements())
        copied.push_back(element.get());
    // The detail band's elements are written as one text and read back as new objects, which must
    // keep their classes and names in order.
    const std::string text = writeElementsText(copied);
    const auto pasted = readElementsText(text);
    ASSERT_EQ(pasted.size(), copied.size());
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        EXPECT_EQ(pasted[i]->className(), copied[i]->className());
        EXPECT_EQ(pasted[i]->name(), copied[i]->name());
    }
    std::vector<const ReportElement*> again;
    again.reserve(pasted.size());
    for (const auto& element : pasted)
        again.push_back(element.get());
    // Writing the pasted copies again gives the same text, so no setting is lost on the way.
    EXPECT_EQ(writeElementsText(again), text);

    // Pasted into the report they come from, they get fresh names and leave the originals alone.
    TppReport target = sampleReport();
    UndoStack stack(target);
    std::vector<std::unique_ptr<ReportElement>> group = readElementsText(text);
    stack.push(std::make_unique<AddElementsCommand>("Paste", BandKind::Detail, std::move(group)));
    // Pasting into a report that already holds the originals doubles the detail band, since
    // clashing names get fresh ones instead of replacing.
    EXPECT_EQ(target.band(BandKind::Detail)->elements().size(), 2 * copied.size());
    EXPECT_EQ(stack.undoText(), "Paste " + std::to_string(copied.size()) + " elements");
    stack.undo();
    // Undoing the paste returns the target to the same bytes as an untouched sample report.
    EXPECT_EQ(writeTemplateText(target), writeTemplateText(report));
}

TEST(ElementText, RefusesTextThatIsNoElementList)
{
    // Each text fails a different check: empty, not JSON, no format, a template instead of an
    // element list, an unknown class, and an unsupported version.
    for (const char* text : {"", "plain words", "{}", R"({"format":"kestrova-report-template","version":1})",
                             R"({"format":"kestrova-report-elements","version":1,"elements":[{"class":"TppNothing"}]})",
                             R"({"format":"kestrova-report-elements","version":2,"elements":[]})"})
        EXPECT_THROW(readElementsText(text), EInvalidTemplateError) << text;
}
