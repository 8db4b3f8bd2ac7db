/*
 * Builds the property tables of the two check boxes and decides whether a field's text checks the
 * bound one. Both start from the common properties and the shared box style and colours. The fixed
 * box then adds Checked, and the field-bound box adds the data properties and its two texts.
 */
#include "check_box_elements.h"

#include "common/text.h"
#include "internal/property_binding.h"

namespace kestrova::report {

using namespace internal;

namespace {

void addCheckBoxProperties(std::vector<PropertyInfo>& p)
{
    using C = CheckBoxElement;
    addCommonProperties(p);
    p.push_back(bindProperty<C>("Style", &C::style, &C::setStyle));
    p.push_back(bindProperty<C>("CheckBoxColor", &C::checkBoxColor, &C::setCheckBoxColor));
    p.push_back(bindProperty<C>("Color", &C::color, &C::setColor));
    p.push_back(bindProperty<C>("Transparent", &C::transparent, &C::setTransparent));
}

} // namespace

const PropertyList& TmyCheckBox::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addCheckBoxProperties(p);
        p.push_back(bindProperty<TmyCheckBox>("Checked", &TmyCheckBox::checked, &TmyCheckBox::setChecked));
        return makePropertyList<TmyCheckBox>(std::move(p));
    }();
    return list;
}

const PropertyList& TmyDBCheckBox::properties() const
{
    using C = TmyDBCheckBox;
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addCheckBoxProperties(p);
        addDataProperties<C>(p);
        p.push_back(bindProperty<C>("BooleanTrue", &C::booleanTrue, &C::setBooleanTrue));
        p.push_back(bindProperty<C>("BooleanFalse", &C::booleanFalse, &C::setBooleanFalse));
        return makePropertyList<C>(std::move(p));
    }();
    return list;
}

bool TmyDBCheckBox::isChecked(std::string_view fieldText) const
{
    // Both sides are trimmed and compared without regard to case, so " true " checks a box whose
    // BooleanTrue is "True". Any other text leaves it unchecked; BooleanFalse is not consulted
    // here.
    return sameTextIgnoringCase(trimBlanks(fieldText), trimBlanks(booleanTrue_));
}

} // namespace kestrova::report
