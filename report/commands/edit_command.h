#pragma once

#include "model_change.h"
#include "report/model/element.h"
#include "report/model/enums.h"
#include "report/model/property.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {

class TppReport;

// One change to a report definition that can be undone. Commands find their objects by name (elements by
// their stable names, bands by their script names, the report by the empty name), so a command stays valid
// while other commands add, remove and bring back elements. redo() must leave the report unchanged when it
// raises.
class EditCommand {
public:
    virtual ~EditCommand() = default;
    virtual void redo(TppReport& report) = 0;
    virtual void undo(TppReport& report) = 0;
    // What the designer's Undo and Redo menu items name ("Set Caption", "Add Label1", "Move 3 elements").
    virtual std::string text() const = 0;
    // What the last redo changed; undo changes the same, inverted.
    virtual ModelChange change() const = 0;
    // Takes in `next`, already done, when it continues this edit (another arrow key on the same selection,
    // another value typed into the same property), so that both undo as one step. False leaves both apart.
    virtual bool mergeWith(const EditCommand& next)
    {
        (void)next;
        return false;
    }
};

// Sets one property of the report, a band or an element, as the designer's inspector does: read-only
// properties and values outside the property's bounds are refused (checkEditableValue). Setting an element's
// Name renames it through TppReport::renameElement, which refuses names that are not identifiers or are taken.
class SetPropertyCommand : public EditCommand {
public:
    SetPropertyCommand(std::string objectName, std::string propertyName, PropertyValue value);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override { return change_; }
    // Another value for the same property of the same object; renames never merge.
    bool mergeWith(const EditCommand& next) override;

private:
    void apply(TppReport& report, const PropertyValue& value);

    std::string objectName_;
    std::string propertyName_;
    PropertyValue newValue_;
    PropertyValue oldValue_;
    ModelChange change_;
};

// Where an element goes: its name and its new box in its band.
struct ElementPlacement {
    std::string name;
    ElementBounds bounds;
};

// Moves and resizes elements in one step (a drag, a nudge, an alignment). Named "Move Label1", "Resize 3
// elements" and so on unless given a text ("Align Left").
class MoveResizeCommand : public EditCommand {
public:
    MoveResizeCommand(std::string name, ElementBounds bounds);
    explicit MoveResizeCommand(std::vector<ElementPlacement> placements, std::string text = {});
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;
    // The next step of the same drag or nudge: the same elements, without a text of its own.
    bool mergeWith(const EditCommand& next) override;

private:
    std::vector<ElementPlacement> placements_;
    std::vector<ElementBounds> oldBounds_;
    std::string text_;
    bool resized_ = false;
};

// Several commands as one step; undone in reverse order.
class MacroCommand : public EditCommand {
public:
    MacroCommand(std::string text, std::vector<std::unique_ptr<EditCommand>> commands);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override { return text_; }
    ModelChange change() const override;

private:
    std::string text_;
    std::vector<std::unique_ptr<EditCommand>> commands_;
};

// "Label1" for one element, "3 elements" for several.
std::string elementsText(const std::vector<std::string>& names);

} // namespace kestrova::report
