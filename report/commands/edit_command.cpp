#include "edit_command.h"

#include "common/text.h"
#include "report/model/report_definition.h"

#include <stdexcept>

namespace kestrova::report {

namespace {

PropertyObject& requireObject(TppReport& report, std::string_view name)
{
    if (PropertyObject* object = report.findObject(name))
        return *object;
    throw std::out_of_range("No element named " + std::string(name));
}

ReportElement& requireElement(TppReport& report, std::string_view name)
{
    if (ReportElement* element = report.findElement(name))
        return *element;
    throw std::out_of_range("No element named " + std::string(name));
}

} // namespace

SetPropertyCommand::SetPropertyCommand(std::string objectName, std::string propertyName, PropertyValue value)
    : objectName_(std::move(objectName)), propertyName_(std::move(propertyName)), newValue_(std::move(value))
{
}

void SetPropertyCommand::apply(TppReport& report, const PropertyValue& value)
{
    PropertyObject& object = requireObject(report, objectName_);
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
    oldValue_ = requireObject(report, objectName_).propertyValue(propertyName_);
    apply(report, newValue_);
}

void SetPropertyCommand::undo(TppReport& report)
{
    apply(report, oldValue_);
}

std::string SetPropertyCommand::text() const
{
    return "Set " + propertyName_;
}

AddElementCommand::AddElementCommand(BandKind band, std::unique_ptr<ReportElement> element,
                                     std::optional<std::size_t> index)
    : band_(band), element_(std::move(element)), index_(index)
{
}

void AddElementCommand::redo(TppReport& report)
{
    name_ = report.addElement(band_, std::move(element_), index_).name();
}

void AddElementCommand::undo(TppReport& report)
{
    element_ = report.removeElement(name_);
}

std::string AddElementCommand::text() const
{
    return "Add " + (element_ ? element_->name() : name_);
}

RemoveElementCommand::RemoveElementCommand(std::string name) : name_(std::move(name)) {}

void RemoveElementCommand::redo(TppReport& report)
{
    ReportElement& element = requireElement(report, name_);
    Band& band = *report.bandOf(element);
    band_ = band.kind();
    index_ = *band.indexOf(element);
    element_ = band.takeElement(element);
}

void RemoveElementCommand::undo(TppReport& report)
{
    report.addBand(band_).insertElement(std::move(element_), index_);
}

std::string RemoveElementCommand::text() const
{
    return "Delete " + name_;
}

MoveResizeCommand::MoveResizeCommand(std::string name, ElementBounds bounds)
    : name_(std::move(name)), newBounds_(bounds)
{
}

void MoveResizeCommand::redo(TppReport& report)
{
    ReportElement& element = requireElement(report, name_);
    oldBounds_ = element.bounds();
    element.setBounds(newBounds_);
}

void MoveResizeCommand::undo(TppReport& report)
{
    requireElement(report, name_).setBounds(oldBounds_);
}

std::string MoveResizeCommand::text() const
{
    return "Move " + name_;
}

MacroCommand::MacroCommand(std::string text, std::vector<std::unique_ptr<EditCommand>> commands)
    : text_(std::move(text)), commands_(std::move(commands))
{
}

void MacroCommand::redo(TppReport& report)
{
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

} // namespace kestrova::report
