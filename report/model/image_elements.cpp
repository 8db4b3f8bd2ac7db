/*
 * Builds the property lists of the two picture elements, which share the common and
 * picture-fitting properties through addImageProperties. TppImage adds its stored picture, and
 * TppDBImage adds the DataPipeline and DataField pair.
 */
#include "image_elements.h"

#include "internal/property_binding.h"

namespace kestrova::report {

using namespace internal;

namespace {

// Binding against ImageElement lets both classes reuse these three entries, since each getter and
// setter is reached by casting the object to ImageElement.
void addImageProperties(std::vector<PropertyInfo>& p)
{
    using I = ImageElement;
    addCommonProperties(p);
    p.push_back(bindProperty<I>("Stretch", &I::stretch, &I::setStretch));
    p.push_back(bindProperty<I>("Center", &I::center, &I::setCenter));
    p.push_back(bindProperty<I>("MaintainAspectRatio", &I::maintainAspectRatio, &I::setMaintainAspectRatio));
}

} // namespace

const PropertyList& TppImage::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addImageProperties(p);
        p.push_back(bindProperty<TppImage>("Picture", &TppImage::picture, &TppImage::setPicture));
        return makePropertyList<TppImage>(std::move(p));
    }();
    return list;
}

const PropertyList& TppDBImage::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addImageProperties(p);
        addDataProperties<TppDBImage>(p);
        return makePropertyList<TppDBImage>(std::move(p));
    }();
    return list;
}

} // namespace kestrova::report
