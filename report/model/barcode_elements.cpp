/*
 * Builds the property tables of the two barcode elements. Both start with addBarCodeProperties,
 * which adds the style properties and then the barcode ones. The fixed-text element then adds
 * Data, and the field-bound one adds the data properties. Each enumerated property stores an index
 * into a list of names built once, and both reading and writing go through one ordered list of
 * values. A name's position must therefore match its value's position.
 */
#include "barcode_elements.h"

#include "internal/property_binding.h"

#include <algorithm>
#include <array>

namespace kestrova::report {

using namespace internal;

namespace {

const std::vector<std::string_view>& barcodeTypeNames()
{
    // Names are taken from allBarcodeTypes in its order, so entry i of this list names
    // allBarcodeTypes()[i].
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (barcode::BarcodeType type : barcode::allBarcodeTypes())
            list.push_back(barcode::barcodeTypeName(type));
        return list;
    }();
    return names;
}

// The order of this array fixes the order in which ErrorCorrection choices are offered by name;
// errorCorrectionNames is derived from it.
constexpr std::array errorCorrections{barcode::ErrorCorrection::Auto, barcode::ErrorCorrection::Low,
                                      barcode::ErrorCorrection::Medium, barcode::ErrorCorrection::Quartile,
                                      barcode::ErrorCorrection::High};

const std::array<std::string_view, errorCorrections.size()>& errorCorrectionNames()
{
    static const auto names = [] {
        std::array<std::string_view, errorCorrections.size()> list;
        std::ranges::transform(errorCorrections, list.begin(), barcode::errorCorrectionName);
        return list;
    }();
    return names;
}

template <class Range, class Value> int indexIn(const Range& range, Value value)
{
    // Gives the value's position in the range; a value not in it gives the range's size, for
    // example 5 for errorCorrections, one past the last name.
    return static_cast<int>(std::ranges::find(range, value) - std::ranges::begin(range));
}

void addBarCodeProperties(std::vector<PropertyInfo>& p)
{
    using B = BarCodeElement;
    addStyleProperties(p);
    // The setter indexes the type list directly with the given index, so it expects a number from
    // 0 to the name count minus one.
    p.push_back(bindEnumeration<B>(
        "BarCodeType", barcodeTypeNames(),
        [](const B& b) { return indexIn(barcode::allBarcodeTypes(), b.barCodeType()); },
        [](B& b, int index) { b.setBarCodeType(barcode::allBarcodeTypes()[static_cast<std::size_t>(index)]); }));
    p.push_back(bindProperty<B>("ModuleWidth", &B::moduleWidth, &B::setModuleWidth, PropertyUnit::Micrometres));
    p.push_back(bindProperty<B>("PrintHumanReadable", &B::printHumanReadable, &B::setPrintHumanReadable));
    p.push_back(bindProperty<B>("Orientation", &B::orientation, &B::setOrientation));
    p.push_back(bindEnumeration<B>(
        "ErrorCorrection", errorCorrectionNames(),
        [](const B& b) { return indexIn(errorCorrections, b.errorCorrection()); },
        [](B& b, int index) { b.setErrorCorrection(errorCorrections[static_cast<std::size_t>(index)]); }));
    p.push_back(bindProperty<B>("AutoSize", &B::autoSize, &B::setAutoSize));
    p.push_back(bindProperty<B>("BarColor", &B::barColor, &B::setBarColor));
}

} // namespace

const PropertyList& TppBarCode::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addBarCodeProperties(p);
        p.push_back(bindProperty<TppBarCode>("Data", &TppBarCode::data, &TppBarCode::setData));
        return makePropertyList<TppBarCode>(std::move(p));
    }();
    return list;
}

const PropertyList& TppDBBarCode::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addBarCodeProperties(p);
        addDataProperties<TppDBBarCode>(p);
        return makePropertyList<TppDBBarCode>(std::move(p));
    }();
    return list;
}

} // namespace kestrova::report
