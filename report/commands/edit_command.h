#pragma once

#include "report/model/element.h"
#include "report/model/enums.h"
#include "report/model/property.h"

#include <cstddef>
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
    // What the designer's Undo and Redo menu items name ("Set Caption", "Add Label1").
    virtual std::string text() const = 0;
};

// Sets one property of the report, a band or an element. Setting an element's Name renames it through
// TppReport::renameElement, which refuses names that are not identifiers or are taken.
class SetPropertyCommand : public EditCommand {
public:
    SetPropertyCommand(std::string objectName, std::string propertyName, PropertyValue value);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;

private:
    void apply(TppReport& report, const PropertyValue& value);

    std::string objectName_;
    std::string propertyName_;
    PropertyValue newValue_;
    PropertyValue oldValue_;
};

// Adds an element to a band; a missing or taken name is replaced by a fresh one (Label3) on the first redo,
// and the element keeps that name through undo and redo.
class AddElementCommand : public EditCommand {
public:
    AddElementCommand(BandKind band, std::unique_ptr<ReportElement> element, std::optional<std::size_t> index = {});
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;

private:
    BandKind band_;
    std::unique_ptr<ReportElement> element_; // held while the element is out of the report
    std::optional<std::size_t> index_;
    std::string name_;
};

// Removes an element; undo puts it back in its band at its place.
class RemoveElementCommand : public EditCommand {
public:
    explicit RemoveElementCommand(std::string name);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;

private:
    std::string name_;
    std::unique_ptr<ReportElement> element_;
    BandKind band_ = BandKind::Detail;
    std::size_t index_ = 0;
};

// Moves and resizes an element in one step (a drag in the designer).
class MoveResizeCommand : public EditCommand {
public:
    MoveResizeCommand(std::string name, ElementBounds bounds);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;

private:
    std::string name_;
    ElementBounds newBounds_;
    ElementBounds oldBounds_;
};

// Several commands as one step (aligning a selection); undone in reverse order.
class MacroCommand : public EditCommand {
public:
    MacroCommand(std::string text, std::vector<std::unique_ptr<EditCommand>> commands);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override { return text_; }

private:
    std::string text_;
    std::vector<std::unique_ptr<EditCommand>> commands_;
};

} // namespace kestrova::report
