/*
 * Adds the properties shared by element families to a property list, in layers. Every element gets
 * the common ones, styled elements add the style ones on top, and text elements add word wrap on
 * top of that. Each layer calls the one below first, so the common properties always lead the
 * list.
 */
#include "element.h"

#include "internal/property_binding.h"

namespace kestrova::report::internal {

void addCommonProperties(std::vector<PropertyInfo>& list)
{
    using E = ReportElement;
    list.push_back(bindProperty<E>("Name", &E::name, &E::setName));
    list.push_back(bindProperty<E>("Left", &E::left, &E::setLeft, PropertyUnit::Micrometres));
    list.push_back(bindProperty<E>("Top", &E::top, &E::setTop, PropertyUnit::Micrometres));
    list.push_back(bindProperty<E>("Width", &E::width, &E::setWidth, PropertyUnit::Micrometres));
    list.push_back(bindProperty<E>("Height", &E::height, &E::setHeight, PropertyUnit::Micrometres));
    list.push_back(bindProperty<E>("Visible", &E::visible, &E::setVisible));
    list.push_back(bindProperty<E>("OnPrint", &E::onPrint, &E::setOnPrint));
}

namespace {

// A member of the element's font as a property of its own ("Font.Size").
template <class Member>
PropertyInfo fontProperty(std::string_view name, Member ElementFont::*member, PropertyUnit unit = PropertyUnit::None)
{
    using E = StyledElement;
    // Each font member becomes a property of its own named "Font." plus the member, for example
    // "Font.Size". The setter copies the whole font, changes one member and stores it back through
    // setFont, because the font can only be set as a whole.
    return bindProperty<E>(
        "Font." + std::string(name), [member](const E& e) { return e.font().*member; },
        [member](E& e, Member value) {
            ElementFont font = e.font();
            font.*member = std::move(value);
            e.setFont(font);
        },
        unit);
}

} // namespace

void addStyleProperties(std::vector<PropertyInfo>& list)
{
    using E = StyledElement;
    addCommonProperties(list);
    list.push_back(fontProperty("Name", &ElementFont::name));
    list.push_back(fontProperty("Size", &ElementFont::size, PropertyUnit::Points));
    list.push_back(fontProperty("Bold", &ElementFont::bold));
    list.push_back(fontProperty("Italic", &ElementFont::italic));
    list.push_back(fontProperty("Underline", &ElementFont::underline));
    // "Font.Color" is the text colour, while the "Color" below is the element's background; the
    // two names differ only by the prefix.
    list.push_back(fontProperty("Color", &ElementFont::color));
    list.push_back(bindProperty<E>("Color", &E::color, &E::setColor));
    list.push_back(bindProperty<E>("Transparent", &E::transparent, &E::setTransparent));
    list.push_back(bindProperty<E>("Alignment", &E::alignment, &E::setAlignment));
    list.push_back(bindProperty<E>("OnGetText", &E::onGetText, &E::setOnGetText));
}

void addTextProperties(std::vector<PropertyInfo>& list)
{
    addStyleProperties(list);
    list.push_back(bindProperty<TextElement>("WordWrap", &TextElement::wordWrap, &TextElement::setWordWrap));
}

} // namespace kestrova::report::internal
