#pragma once

#include "element.h"

#include <memory>
#include <span>
#include <string_view>

namespace kestrova::report {

// An element class as the template files, the designer's palette and new element names know it.
struct ElementClass {
    std::string_view className;  // "TppDBText"
    std::string_view namePrefix; // "DBText": new elements are named DBText1, DBText2, ...
    ElementKind kind;
    std::unique_ptr<ReportElement> (*create)();
};

// Every element class, in the order of ElementKind.
std::span<const ElementClass> elementClasses();
const ElementClass& elementClass(ElementKind kind);
// The class of that name, matched without regard to case; nullptr when unknown.
const ElementClass* findElementClass(std::string_view className);

} // namespace kestrova::report
