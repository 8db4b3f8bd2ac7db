#pragma once

#include <memory>
#include <vector>

namespace kestrova::report {

// The objects a band or a report owns; copying the owner copies them too (through their clone()).
template <class T> class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList& other)
    {
        items.reserve(other.items.size());
        for (const auto& item : other.items)
            items.push_back(item->clone());
    }
    OwnedList& operator=(const OwnedList& other)
    {
        if (this != &other)
            items = OwnedList(other).items;
        return *this;
    }
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;
    ~OwnedList() = default;

    std::vector<std::unique_ptr<T>> items;
};

} // namespace kestrova::report
