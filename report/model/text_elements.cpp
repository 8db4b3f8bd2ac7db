/*
 * Builds the property tables for the text elements. Each properties() fills a function-local
 * static list from a lambda on its first call and returns that same list on every later call.
 * Every list starts with the shared text properties and adds the element's own bindings from
 * accessor and setter pairs. The data-bound elements also add the data properties. Label and Memo
 * each add a Text property over the same state as Caption or Lines, marked neither stored nor
 * inspected.
 */
#include "text_elements.h"

#include "internal/lines.h"
#include "internal/property_binding.h"

namespace kestrova::report {

using namespace internal;

const PropertyList& TppLabel::properties() const
{
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe, so
    // all labels share one list.
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addTextProperties(p);
        p.push_back(bindProperty<TppLabel>("Caption", &TppLabel::caption, &TppLabel::setCaption));
        // Text binds the same caption accessors as Caption, so it reads and writes caption_ and
        // holds no value of its own.
        PropertyInfo text = bindProperty<TppLabel>("Text", &TppLabel::caption, &TppLabel::setCaption);
        text.stored = text.inspected = false;
        p.push_back(std::move(text));
        return makePropertyList<TppLabel>(std::move(p));
    }();
    return list;
}

const PropertyList& TppDBText::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addTextProperties(p);
        addDataProperties<TppDBText>(p);
        p.push_back(bindProperty<TppDBText>("DisplayFormat", &TppDBText::displayFormat, &TppDBText::setDisplayFormat));
        return makePropertyList<TppDBText>(std::move(p));
    }();
    return list;
}

const PropertyList& TppMemo::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addTextProperties(p);
        p.push_back(bindProperty<TppMemo>("Lines", &TppMemo::lines, &TppMemo::setLines));
        // Text has no field of its own. Reading it joins the lines with "\r\n", and writing it
        // splits the value and stores the result through setLines, so it always mirrors Lines.
        PropertyInfo text = bindProperty<TppMemo>(
            "Text", [](const TppMemo& m) { return joinLines(m.lines(), "\r\n"); },
            [](TppMemo& m, const std::string& value) { m.setLines(splitLines(value)); });
        text.stored = text.inspected = false;
        p.push_back(std::move(text));
        return makePropertyList<TppMemo>(std::move(p));
    }();
    return list;
}

const PropertyList& TppDBMemo::properties() const
{
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addTextProperties(p);
        addDataProperties<TppDBMemo>(p);
        return makePropertyList<TppDBMemo>(std::move(p));
    }();
    return list;
}

const PropertyList& TppSystemVariable::properties() const
{
    using V = TppSystemVariable;
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addTextProperties(p);
        p.push_back(bindProperty<V>("VarType", &V::varType, &V::setVarType));
        p.push_back(bindProperty<V>("DisplayFormat", &V::displayFormat, &V::setDisplayFormat));
        return makePropertyList<V>(std::move(p));
    }();
    return list;
}

} // namespace kestrova::report
