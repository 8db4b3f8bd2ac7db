/*
 * Implements TppReport's band and element management and its naming rules. Bands sit in
 * bands_.items ordered by BandKind with at most one of each kind: addBand returns an existing
 * band, insertBand first removes one of the same kind, and both insert before the first band of a
 * greater kind. Elements live inside their bands and are found by a case-insensitive name search
 * across every band. addElement and renameElement keep element names identifiers that no other
 * element uses and that differ from every kind name followed by "Band".
 */
#include "report_definition.h"

#include "common/text.h"
#include "element_factory.h"
#include "report_errors.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::report {

TppReport::TppReport()
{
    // A new report starts with exactly these three bands, added empty.
    addBand(BandKind::Header);
    addBand(BandKind::Detail);
    addBand(BandKind::Footer);
}

TppReport::TppReport(const TppReport&) = default;
TppReport& TppReport::operator=(const TppReport&) = default;
TppReport::TppReport(TppReport&&) noexcept = default;
TppReport& TppReport::operator=(TppReport&&) noexcept = default;
TppReport::~TppReport() = default;

Length TppReport::printableWidth() const
{
    // With the defaults, 215900 - 6350 - 6350 = 203200 µm, the default column width.
    return printerSetup_.paperWidth - printerSetup_.marginLeft - printerSetup_.marginRight;
}

Length TppReport::printableHeight() const
{
    return printerSetup_.paperHeight - printerSetup_.marginTop - printerSetup_.marginBottom;
}

Band* TppReport::band(BandKind kind)
{
    const auto found = std::ranges::find_if(bands_.items, [kind](const auto& b) { return b->kind() == kind; });
    return found == bands_.items.end() ? nullptr : found->get();
}

const Band* TppReport::band(BandKind kind) const
{
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<TppReport*>(this)->band(kind);
}

Band& TppReport::addBand(BandKind kind)
{
    if (Band* existing = band(kind))
        return *existing;
    auto& bands = bands_.items;
    // Inserting before the first band of a greater kind keeps the list in BandKind order, which is
    // the printing order.
    const auto at = std::ranges::find_if(bands, [kind](const auto& b) { return b->kind() > kind; });
    return **bands.insert(at, std::make_unique<Band>(kind));
}

void TppReport::removeBand(BandKind kind)
{
    std::erase_if(bands_.items, [kind](const auto& b) { return b->kind() == kind; });
}

std::unique_ptr<Band> TppReport::takeBand(BandKind kind)
{
    auto& bands = bands_.items;
    const auto found = std::ranges::find_if(bands, [kind](const auto& b) { return b->kind() == kind; });
    if (found == bands.end())
        return nullptr;
    auto taken = std::move(*found);
    bands.erase(found);
    return taken;
}

Band& TppReport::insertBand(std::unique_ptr<Band> band)
{
    // Drops any band of the same kind, with its elements, so the list still holds one band per
    // kind.
    removeBand(band->kind());
    auto& bands = bands_.items;
    const auto at = std::ranges::find_if(bands, [&](const auto& b) { return b->kind() > band->kind(); });
    return **bands.insert(at, std::move(band));
}

void TppReport::removeAllBands()
{
    bands_.items.clear();
}

ReportElement* TppReport::findElement(std::string_view name)
{
    for (const auto& b : bands_.items)
        for (const auto& element : b->elements())
            if (sameTextIgnoringCase(element->name(), name))
                return element.get();
    return nullptr;
}

const ReportElement* TppReport::findElement(std::string_view name) const
{
    return const_cast<TppReport*>(this)->findElement(name);
}

Band* TppReport::bandOf(const ReportElement& element)
{
    for (const auto& b : bands_.items)
        if (b->indexOf(element))
            return b.get();
    return nullptr;
}

PropertyObject* TppReport::findObject(std::string_view name)
{
    // An empty name refers to the report itself.
    if (name.empty())
        return this;
    // Band script names are checked before element names.
    for (const auto& b : bands_.items)
        if (sameTextIgnoringCase(b->scriptName(), name))
            return b.get();
    return findElement(name);
}

namespace {

bool isIdentifier(std::string_view name)
{
    // Only ASCII letters and underscore may start a name; digits may follow.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    return !name.empty() && letter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

bool isBandName(std::string_view name)
{
    // Compares against each BandKind name with "Band" appended, without regard to case.
    return std::ranges::any_of(enumNames(BandKind{}), [name](std::string_view kind) {
        return sameTextIgnoringCase(std::string(kind) + "Band", name);
    });
}

} // namespace

std::string TppReport::uniqueName(std::string_view prefix) const
{
    // Counts up from 1 and returns the first name that is neither an element's nor a band's: with
    // Label1 and Label2 taken, it returns Label3.
    for (int number = 1;; ++number) {
        std::string name = std::string(prefix) + std::to_string(number);
        if (!findElement(name) && !isBandName(name))
            return name;
    }
}

ReportElement& TppReport::addElement(BandKind kind, std::unique_ptr<ReportElement> element,
                                     std::optional<std::size_t> index)
{
    // A name that is not an identifier, is already taken or looks like a band name is replaced;
    // any other name is kept.
    if (!isIdentifier(element->name()) || findElement(element->name()) || isBandName(element->name()))
        element->setName(uniqueName(elementClass(element->kind()).namePrefix));
    return addBand(kind).insertElement(std::move(element), index);
}

std::unique_ptr<ReportElement> TppReport::removeElement(std::string_view name)
{
    ReportElement* element = findElement(name);
    if (!element)
        return nullptr;
    // The element was found in a band, so bandOf finds that band here.
    return bandOf(*element)->takeElement(*element);
}

void TppReport::renameElement(std::string_view name, std::string newName)
{
    ReportElement* element = findElement(name);
    if (!element)
        throw std::out_of_range("No element named " + std::string(name));
    if (!isIdentifier(newName))
        throw EComponentError::invalidName(newName);
    // Renaming to the element's own name in another case is allowed, because the holder is the
    // element itself: "label1" to "Label1" passes.
    const ReportElement* holder = findElement(newName);
    if ((holder && holder != element) || isBandName(newName))
        throw EComponentError::duplicateName(newName);
    element->setName(std::move(newName));
}

} // namespace kestrova::report
