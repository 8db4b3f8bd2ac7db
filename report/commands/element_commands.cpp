/*
 * Implements the commands that add, remove, reorder and rehouse elements. Each one finds elements
 * by name and records the band kind and index before taking an element out. While an element is
 * out of the report, the command owns it through a unique_ptr, so undo and redo pass the same
 * object back and forth.
 */
#include "element_commands.h"

#include "internal/lookup.h"
#include "report/model/report_definition.h"

#include <algorithm>

namespace kestrova::report {

using internal::requireElement;

AddElementCommand::AddElementCommand(BandKind band, std::unique_ptr<ReportElement> element,
                                     std::optional<std::size_t> index)
    : band_(band), element_(std::move(element)), index_(index)
{
}

void AddElementCommand::redo(TppReport& report)
{
    // The name the report gives the added element is stored. undo and change() use it, since it
    // can differ from the name the element came with.
    name_ = report.addElement(band_, std::move(element_), index_).name();
}

void AddElementCommand::undo(TppReport& report)
{
    element_ = report.removeElement(name_);
}

std::string AddElementCommand::text() const
{
    // Before the first redo the command still owns the element and reads its name. Afterwards it
    // uses the stored name.
    return "Add " + (element_ ? element_->name() : name_);
}

ModelChange AddElementCommand::change() const
{
    ModelChange change;
    change.added = {name_};
    change.bands = {band_};
    return change;
}

RemoveElementCommand::RemoveElementCommand(std::string name) : name_(std::move(name)) {}

void RemoveElementCommand::redo(TppReport& report)
{
    ReportElement& element = requireElement(report, name_);
    // The band kind and index are taken before takeElement, so undo can put the element back at
    // the same place.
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

ModelChange RemoveElementCommand::change() const
{
    ModelChange change;
    change.removed = {name_};
    change.bands = {band_};
    return change;
}

AddElementsCommand::AddElementsCommand(std::string verb, BandKind band,
                                       std::vector<std::unique_ptr<ReportElement>> elements)
    : verb_(std::move(verb)), band_(band), elements_(std::move(elements))
{
}

void AddElementsCommand::redo(TppReport& report)
{
    // Names are gathered locally and replace names_ only after every element is in. elements_ is
    // emptied because each pointer was moved out.
    std::vector<std::string> names;
    for (auto& element : elements_)
        names.push_back(report.addElement(band_, std::move(element)).name());
    elements_.clear();
    names_ = std::move(names);
}

void AddElementsCommand::undo(TppReport& report)
{
    // Elements return to elements_ in names_ order, so the next redo adds them in the same order.
    // names_ is kept, so text() is unchanged after an undo.
    for (const std::string& name : names_)
        elements_.push_back(report.removeElement(name));
}

std::string AddElementsCommand::text() const
{
    return verb_ + " " + elementsText(names_);
}

ModelChange AddElementsCommand::change() const
{
    ModelChange change;
    change.added = names_;
    change.bands = {band_};
    return change;
}

ChangeOrderCommand::ChangeOrderCommand(std::vector<std::string> names, Direction direction)
    : names_(std::move(names)), direction_(direction)
{
}

void ChangeOrderCommand::redo(TppReport& report)
{
    // Places are recorded before anything moves. They are sorted by band, then by index, so the
    // selection keeps its painting order whatever order the names came in.
    oldPlaces_.clear();
    for (const std::string& name : names_) {
        const ReportElement& element = requireElement(report, name);
        const Band& band = *report.bandOf(element);
        oldPlaces_.push_back({element.name(), band.kind(), *band.indexOf(element)});
    }
    std::ranges::sort(oldPlaces_, [](const Place& a, const Place& b) {
        return a.band != b.band ? a.band < b.band : a.index < b.index;
    });
    std::vector<std::pair<BandKind, std::unique_ptr<ReportElement>>> taken;
    // Every selected element is removed before any is reinserted.
    for (const Place& place : oldPlaces_)
        taken.emplace_back(place.band, report.removeElement(place.name));
    // ToFront inserts each element without an index, in sorted order. ToBack inserts at increasing
    // indices from 0. For example, with [A,B,C,D] and B and D sent back, [A,C] becomes [B,A,C] and
    // then [B,D,A,C].
    std::size_t front = 0;
    for (auto& [band, element] : taken) {
        Band& target = *report.band(band);
        if (direction_ == Direction::ToFront)
            target.insertElement(std::move(element));
        else
            target.insertElement(std::move(element), front++);
    }
}

void ChangeOrderCommand::undo(TppReport& report)
{
    // Back in ascending order of their old places, so that each finds the elements before it in place.
    std::vector<std::unique_ptr<ReportElement>> taken;
    for (const Place& place : oldPlaces_)
        taken.push_back(report.removeElement(place.name));
    // Continuing that example, [B,D,A,C] with both removed is [A,C]. B goes back at index 1 to
    // give [A,B,C], then D at index 3 gives [A,B,C,D].
    for (std::size_t i = 0; i < oldPlaces_.size(); ++i)
        report.band(oldPlaces_[i].band)->insertElement(std::move(taken[i]), oldPlaces_[i].index);
}

std::string ChangeOrderCommand::text() const
{
    return direction_ == Direction::ToFront ? "Bring to Front" : "Send to Back";
}

ModelChange ChangeOrderCommand::change() const
{
    ModelChange change;
    // Each affected band is listed once. No element or property is listed, since only order
    // changed.
    for (const Place& place : oldPlaces_)
        if (std::ranges::find(change.bands, place.band) == change.bands.end())
            change.bands.push_back(place.band);
    return change;
}

MoveToBandCommand::MoveToBandCommand(std::string name, BandKind band, ElementBounds bounds)
    : name_(std::move(name)), band_(band), bounds_(bounds)
{
}

void MoveToBandCommand::redo(TppReport& report)
{
    ReportElement& element = requireElement(report, name_);
    // Old band, index and bounds are saved before the element is removed, because undo needs all
    // three.
    const Band& from = *report.bandOf(element);
    oldBand_ = from.kind();
    oldIndex_ = *from.indexOf(element);
    oldBounds_ = element.bounds();
    auto taken = report.removeElement(name_);
    taken->setBounds(bounds_);
    // The element goes into the target band without an index and takes the given bounds.
    report.addBand(band_).insertElement(std::move(taken));
}

void MoveToBandCommand::undo(TppReport& report)
{
    auto taken = report.removeElement(name_);
    taken->setBounds(oldBounds_);
    // Undo takes the element out of the target band, restores its old box and reinserts it at its
    // old index in its old band.
    report.addBand(oldBand_).insertElement(std::move(taken), oldIndex_);
}

std::string MoveToBandCommand::text() const
{
    return "Move " + name_ + " to " + std::string(enumName(band_));
}

ModelChange MoveToBandCommand::change() const
{
    ModelChange change;
    change.elements = {name_};
    change.properties = {"Left", "Top", "Width", "Height"};
    // Both the band it left and the band it joined are listed, with all four geometry properties.
    change.bands = {oldBand_, band_};
    return change;
}

} // namespace kestrova::report
