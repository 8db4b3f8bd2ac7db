/*
 * Builds, inverts and combines ModelChange values. merge joins the changes of several commands
 * into one. inverted turns a change into what its undo did. The stack calls inverted when it
 * undoes a step.
 */
#include "model_change.h"

#include "common/text.h"

#include <algorithm>

namespace kestrova::report {

namespace {

// Keeps the order of first appearance and skips items already present. The comparison is exact, so
// names differing only in case are both kept.
template <class T> void appendNew(std::vector<T>& to, const std::vector<T>& from)
{
    for (const T& item : from)
        if (std::ranges::find(to, item) == to.end())
            to.push_back(item);
}

} // namespace

ModelChange ModelChange::inverted() const
{
    ModelChange undone = *this;
    std::swap(undone.added, undone.removed);
    // Renames are reversed and each one is flipped, and element names are mapped back after each
    // flip. For example, A→B then B→C with elements {C} becomes C→B then B→A, and the elements
    // become {B} and then {A}.
    std::ranges::reverse(undone.renamed);
    for (Rename& rename : undone.renamed) {
        std::swap(rename.from, rename.to);
        for (std::string& name : undone.elements)
            if (sameTextIgnoringCase(name, rename.from))
                name = rename.to;
    }
    return undone;
}

void ModelChange::merge(const ModelChange& other)
{
    appendNew(elements, other.elements);
    appendNew(properties, other.properties);
    appendNew(added, other.added);
    appendNew(removed, other.removed);
    // Renames are appended without removing duplicates, because their order is meaningful.
    renamed.insert(renamed.end(), other.renamed.begin(), other.renamed.end());
    appendNew(bands, other.bands);
    report = report || other.report;
    everything = everything || other.everything;
}

bool ModelChange::touchesProperty(std::string_view name) const
{
    return std::ranges::any_of(properties, [name](const std::string& p) { return sameTextIgnoringCase(p, name); });
}

} // namespace kestrova::report
