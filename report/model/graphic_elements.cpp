/*
 * Builds the property lists of the line and shape elements: the common properties first, then each
 * class's own, then the pen group, with defaults and descriptions filled in by makePropertyList.
 * Each list is made once, on the first call of properties(), and shared by every instance of its
 * class.
 */
#include "graphic_elements.h"

#include "internal/property_binding.h"

namespace kestrova::report {

using namespace internal;

namespace {

// Pen.Color and Pen.Style of a class C with pen() and setPen().
template <class C> void addPenProperties(std::vector<PropertyInfo>& p)
{
    // Pen.Color and Pen.Style both live in one ElementPen. Each setter therefore copies the whole
    // pen, changes one member and stores the pen back through setPen, so the other member keeps
    // its value.
    p.push_back(bindProperty<C>(
        "Pen.Color", [](const C& c) { return c.pen().color; },
        [](C& c, const QColor& color) {
            ElementPen pen = c.pen();
            pen.color = color;
            c.setPen(pen);
        }));
    p.push_back(bindProperty<C>(
        "Pen.Style", [](const C& c) { return c.pen().style; },
        [](C& c, PenStyle style) {
            ElementPen pen = c.pen();
            pen.style = style;
            c.setPen(pen);
        }));
}

} // namespace

const PropertyList& TppLine::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addCommonProperties(p);
        p.push_back(bindProperty<TppLine>("Position", &TppLine::position, &TppLine::setPosition));
        p.push_back(bindProperty<TppLine>("Style", &TppLine::style, &TppLine::setStyle));
        p.push_back(bindProperty<TppLine>("Weight", &TppLine::weight, &TppLine::setWeight, PropertyUnit::Points));
        addPenProperties<TppLine>(p);
        return makePropertyList<TppLine>(std::move(p));
    }();
    return list;
}

const PropertyList& TppShape::properties() const
{
    using S = TppShape;
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addCommonProperties(p);
        p.push_back(bindProperty<S>("Shape", &S::shape, &S::setShape));
        p.push_back(bindProperty<S>("Brush.Color", &S::brushColor, &S::setBrushColor));
        p.push_back(bindProperty<S>("Brush.Style", &S::brushStyle, &S::setBrushStyle));
        addPenProperties<S>(p);
        // Pen.Width is read from penWidth(), a member of TppShape outside ElementPen, so only
        // shapes list it.
        p.push_back(bindProperty<S>("Pen.Width", &S::penWidth, &S::setPenWidth, PropertyUnit::Points));
        return makePropertyList<S>(std::move(p));
    }();
    return list;
}

} // namespace kestrova::report
