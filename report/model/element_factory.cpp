/*
 * Holds the table of element classes. Each row ties a class name, the prefix for new element
 * names, the kind and a function that creates a default element of that class. Lookup by kind
 * indexes the table directly, and lookup by class name scans it.
 */
#include "element_factory.h"

#include "barcode_elements.h"
#include "check_box_elements.h"
#include "common/text.h"
#include "graphic_elements.h"
#include "image_elements.h"
#include "text_elements.h"

#include <array>

namespace kestrova::report {

namespace {

template <class C> std::unique_ptr<ReportElement> make()
{
    return std::make_unique<C>();
}

// Rows follow the order of ElementKind, which elementClass relies on; a new kind needs its row at
// the matching position.
constexpr std::array classes{
    ElementClass{"TppLabel", "Label", ElementKind::Label, &make<TppLabel>},
    ElementClass{"TppDBText", "DBText", ElementKind::DBText, &make<TppDBText>},
    ElementClass{"TppMemo", "Memo", ElementKind::Memo, &make<TppMemo>},
    ElementClass{"TppDBMemo", "DBMemo", ElementKind::DBMemo, &make<TppDBMemo>},
    ElementClass{"TppSystemVariable", "SystemVariable", ElementKind::SystemVariable, &make<TppSystemVariable>},
    ElementClass{"TppImage", "Image", ElementKind::Image, &make<TppImage>},
    ElementClass{"TppDBImage", "DBImage", ElementKind::DBImage, &make<TppDBImage>},
    ElementClass{"TppLine", "Line", ElementKind::Line, &make<TppLine>},
    ElementClass{"TppShape", "Shape", ElementKind::Shape, &make<TppShape>},
    ElementClass{"TppBarCode", "BarCode", ElementKind::BarCode, &make<TppBarCode>},
    ElementClass{"TppDBBarCode", "DBBarCode", ElementKind::DBBarCode, &make<TppDBBarCode>},
    ElementClass{"TmyCheckBox", "CheckBox", ElementKind::CheckBox, &make<TmyCheckBox>},
    ElementClass{"TmyDBCheckBox", "DBCheckBox", ElementKind::DBCheckBox, &make<TmyDBCheckBox>},
};

} // namespace

std::span<const ElementClass> elementClasses()
{
    return classes;
}

const ElementClass& elementClass(ElementKind kind)
{
    // Uses the kind as the index, so ElementKind::Memo, the third enumerator, gives the TppMemo
    // row.
    return classes[static_cast<std::size_t>(kind)];
}

const ElementClass* findElementClass(std::string_view className)
{
    // A linear scan that ignores case, so "tppdbtext" finds TppDBText, and an unknown name falls
    // through to nullptr.
    for (const ElementClass& c : classes)
        if (sameTextIgnoringCase(c.className, className))
            return &c;
    return nullptr;
}

} // namespace kestrova::report
