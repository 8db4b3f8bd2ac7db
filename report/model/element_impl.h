#pragma once

#include "element.h"

#include <memory>

namespace kestrova::report {

// Supplies kind() and clone() of a concrete element class.
template <class Derived, class Base, ElementKind Kind> class ElementImpl : public Base {
public:
    ElementKind kind() const final { return Kind; }
    std::unique_ptr<ReportElement> clone() const final
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

} // namespace kestrova::report
