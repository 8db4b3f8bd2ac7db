/*
 * Implements the property, geometry and grouping commands. Each redo records what undo needs (old
 * value, old bounds, how many sub-commands ran) and fills the data that change() reports. The
 * mergeWith overrides let the undo stack fold a continued edit into the previous step. They keep
 * the first step's old state and take the latest target, so one undo goes back to before the whole
 * edit.
 */
#include "edit_command.h"

#include "common/text.h"
#include "internal/lookup.h"
#include "report/model/report_definition.h"

namespace kestrova::report {

using internal::requireElement;

std::string elementsText(const std::vector<std::string>& names)
{
    // An empty list gives "0 elements", a single name is shown as is, and three names give "3
    // elements".
    return names.size() == 1 ? names.front() : std::to_string(names.size()) + " elements";
}

SetPropertyCommand::SetPropertyCommand(std::string objectName, std::string propertyName, PropertyValue value)
    : objectName_(std::move(objectName)), propertyName_(std::move(propertyName)), newValue_(std::move(value))
{
}

void SetPropertyCommand::apply(TppReport& report, const PropertyValue& value)
{
    PropertyObject& object = internal::requireObject(report, objectName_);
    // Only an element's Name goes through renameElement. objectName_ then follows the new name, so
    // later undo and redo find the element again. Bands and the report get Name through
    // setPropertyValue like any other property. std::get throws if a Name value is not a string.
    if (report.findElement(objectName_) && sameTextIgnoringCase(propertyName_, "Name")) {
        const std::string& newName = std::get<std::string>(value);
        report.renameElement(objectName_, newName);
        objectName_ = newName;
    } else {
        object.setPropertyValue(propertyName_, value);
    }
}

void SetPropertyCommand::redo(TppReport& report)
{
    PropertyObject& object = internal::requireObject(report, objectName_);
    // Validation runs only for a property the object knows. Adopting info->name stores the
    // property's own spelling, so text() and change() use it whatever case the caller typed.
    if (const PropertyInfo* info = object.properties().find(propertyName_)) {
        checkEditableValue(*info, newValue_);
        propertyName_ = info->name;
    }
    // The old value and old name are read before apply. oldValue_ is assigned only after apply
    // returns, so an apply that raises leaves the previous old value in place.
    const PropertyValue oldValue = object.propertyValue(propertyName_);
    const std::string oldName = objectName_;
    apply(report, newValue_);
    oldValue_ = oldValue;

    change_ = {};
    change_.properties = {propertyName_};
    // The change goes to one target. Bands are listed by kind, the report sets its flag, and
    // elements are listed by their name after the change. For example, renaming Label1 to Total
    // lists Total and records Label1 to Total.
    if (const auto* band = dynamic_cast<const Band*>(&object))
        change_.bands = {band->kind()};
    else if (&object == &report)
        change_.report = true;
    else
        change_.elements = {objectName_};
    if (oldName != objectName_)
        change_.renamed = {{oldName, objectName_}};
}

void SetPropertyCommand::undo(TppReport& report)
{
    apply(report, oldValue_);
}

std::string SetPropertyCommand::text() const
{
    return "Set " + propertyName_;
}

bool SetPropertyCommand::mergeWith(const EditCommand& next)
{
    const auto* other = dynamic_cast<const SetPropertyCommand*>(&next);
    if (!other || !change_.renamed.empty() || !other->change_.renamed.empty() ||
        !sameTextIgnoringCase(other->objectName_, objectName_) ||
        !sameTextIgnoringCase(other->propertyName_, propertyName_))
        return false;
    // oldValue_ stays from the first step, so undo restores the value from before the first of the
    // merged edits.
    newValue_ = other->newValue_;
    return true;
}

MoveResizeCommand::MoveResizeCommand(std::string name, ElementBounds bounds)
    : MoveResizeCommand(std::vector<ElementPlacement>{{std::move(name), bounds}})
{
}

MoveResizeCommand::MoveResizeCommand(std::vector<ElementPlacement> placements, std::string text)
    : placements_(std::move(placements)), text_(std::move(text))
{
}

void MoveResizeCommand::redo(TppReport& report)
{
    // Every name is resolved before any bounds change. A missing element then raises while the
    // report is still unchanged.
    std::vector<ReportElement*> elements;
    for (const ElementPlacement& placement : placements_)
        elements.push_back(&requireElement(report, placement.name));
    oldBounds_.clear();
    resized_ = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // from may refer to the element's own bounds, so it is compared and copied into oldBounds_
        // before setBounds overwrites it.
        const ElementBounds& from = elements[i]->bounds();
        const ElementBounds& to = placements_[i].bounds;
        // One changed width or height among many placements makes the whole step a resize.
        resized_ = resized_ || from.width != to.width || from.height != to.height;
        oldBounds_.push_back(from);
        elements[i]->setBounds(to);
    }
}

void MoveResizeCommand::undo(TppReport& report)
{
    for (std::size_t i = 0; i < placements_.size(); ++i)
        requireElement(report, placements_[i].name).setBounds(oldBounds_[i]);
}

std::string MoveResizeCommand::text() const
{
    if (!text_.empty())
        return text_;
    std::vector<std::string> names;
    for (const ElementPlacement& placement : placements_)
        names.push_back(placement.name);
    // With no text of its own, three elements where one changed width give "Resize 3 elements".
    return (resized_ ? "Resize " : "Move ") + elementsText(names);
}

ModelChange MoveResizeCommand::change() const
{
    ModelChange change;
    for (const ElementPlacement& placement : placements_)
        change.elements.push_back(placement.name);
    // Width and Height are reported only when some size changed.
    change.properties = {"Left", "Top"};
    if (resized_)
        change.properties.insert(change.properties.end(), {"Width", "Height"});
    return change;
}

bool MoveResizeCommand::mergeWith(const EditCommand& next)
{
    const auto* other = dynamic_cast<const MoveResizeCommand*>(&next);
    // Both commands must be unnamed and must name the same elements in the same order, compared
    // without case.
    if (!other || !text_.empty() || !other->text_.empty() || other->placements_.size() != placements_.size())
        return false;
    for (std::size_t i = 0; i < placements_.size(); ++i)
        if (!sameTextIgnoringCase(placements_[i].name, other->placements_[i].name))
            return false;
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        // Targets come from the later step while oldBounds_ stays from the first. Two nudges from
        // Left 10 to 11 to 12 merge into one step that undoes straight to 10. resized_ compares
        // against the original bounds and stays set once true.
        placements_[i].bounds = other->placements_[i].bounds;
        const ElementBounds& from = oldBounds_[i];
        resized_ = resized_ || from.width != placements_[i].bounds.width || from.height != placements_[i].bounds.height;
    }
    return true;
}

MacroCommand::MacroCommand(std::string text, std::vector<std::unique_ptr<EditCommand>> commands)
    : text_(std::move(text)), commands_(std::move(commands))
{
}

void MacroCommand::redo(TppReport& report)
{
    // done counts the sub-commands that finished. On a raise, exactly those are undone in reverse
    // before the exception is rethrown.
    std::size_t done = 0;
    try {
        for (; done < commands_.size(); ++done)
            commands_[done]->redo(report);
    } catch (...) {
        while (done > 0)
            commands_[--done]->undo(report);
        throw;
    }
}

void MacroCommand::undo(TppReport& report)
{
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command)
        (*command)->undo(report);
}

ModelChange MacroCommand::change() const
{
    // Sub-changes are merged in run order, so renames stay in sequence.
    ModelChange change;
    for (const auto& command : commands_)
        change.merge(command->change());
    return change;
}

} // namespace kestrova::report
