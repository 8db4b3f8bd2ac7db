/*
 * Implements a band's property table and the edits to the list of elements it owns. The properties
 * are built once into a static list that every band shares, and each name is bound to a getter and
 * a setter. insertElement, indexOf and takeElement all work on one vector, whose order is the
 * painting order, and they find elements by address.
 */
#include "band.h"

#include "internal/property_binding.h"

#include <algorithm>

namespace kestrova::report {

using namespace internal;

std::string_view Band::className() const
{
    // The class name follows the kind; the fallback after the switch covers a value outside the
    // five listed kinds.
    switch (kind_) {
    case BandKind::Title: return "TppTitleBand";
    case BandKind::Header: return "TppHeaderBand";
    case BandKind::Detail: return "TppDetailBand";
    case BandKind::Footer: return "TppFooterBand";
    case BandKind::Summary: return "TppSummaryBand";
    }
    return "TppBand";
}

std::string Band::scriptName() const
{
    // Appends "Band" to the kind's enum name, giving names such as "DetailBand" that scripts bind
    // to.
    return std::string(enumName(kind_)) + "Band";
}

const PropertyList& Band::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        p.push_back(bindProperty<Band>("Height", &Band::height, &Band::setHeight, PropertyUnit::Micrometres));
        p.push_back(
            bindProperty<Band>("BottomOffset", &Band::bottomOffset, &Band::setBottomOffset, PropertyUnit::Micrometres));
        p.push_back(bindProperty<Band>("PrintPosition", &Band::printPosition, &Band::setPrintPosition,
                                       PropertyUnit::Micrometres));
        p.push_back(bindProperty<Band>("Visible", &Band::visible, &Band::setVisible));
        p.push_back(bindProperty<Band>("BeforePrint", &Band::beforePrint, &Band::setBeforePrint));
        p.push_back(bindProperty<Band>("AfterPrint", &Band::afterPrint, &Band::setAfterPrint));
        return makePropertyList<Band>(std::move(p));
    }();
    return list;
}

ReportElement& Band::insertElement(std::unique_ptr<ReportElement> element, std::optional<std::size_t> index)
{
    auto& items = elements_.items;
    // An index past the end is clamped to the size, so asking for position 7 on a band of 3
    // elements appends at position 3 instead of failing.
    const std::size_t at = std::min(index.value_or(items.size()), items.size());
    return **items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(element));
}

std::optional<std::size_t> Band::indexOf(const ReportElement& element) const
{
    const auto& items = elements_.items;
    // Matches by address, not by value, so an equal clone held elsewhere is not found.
    const auto found = std::ranges::find_if(items, [&](const auto& e) { return e.get() == &element; });
    if (found == items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

std::unique_ptr<ReportElement> Band::takeElement(const ReportElement& element)
{
    const auto index = indexOf(element);
    if (!index)
        return nullptr;
    auto& items = elements_.items;
    // The pointer is moved out before the erase so the element survives; the elements after it
    // shift down by one.
    auto taken = std::move(items[*index]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(*index));
    return taken;
}

} // namespace kestrova::report
