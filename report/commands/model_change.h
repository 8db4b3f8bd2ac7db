#pragma once

#include "report/model/enums.h"

#include <string>
#include <vector>

namespace kestrova::report {

// What one edit, its undo or its redo changed, so that the designer's views refresh exactly that. Elements
// are named as they are after the change.
struct ModelChange {
    struct Rename {
        std::string from;
        std::string to;
        bool operator==(const Rename&) const = default;
    };

    // Elements whose settings changed, and which settings (the same list for every object named here).
    std::vector<std::string> elements;
    std::vector<std::string> properties;
    std::vector<std::string> added;   // elements that came into the report
    std::vector<std::string> removed; // elements that left it
    std::vector<Rename> renamed;
    // Bands whose settings changed, that gained, lost or reordered elements, or that came or went.
    std::vector<BandKind> bands;
    bool report = false; // the report's own settings (page, columns, ...)
    // The whole definition was replaced (a template loaded): everything is to be shown afresh.
    bool everything = false;

    // The change that undoing this one makes: what was added is removed and renames run backwards.
    ModelChange inverted() const;
    // Both changes at once (several commands as one step).
    void merge(const ModelChange& other);
    bool touchesProperty(std::string_view name) const;

    bool operator==(const ModelChange&) const = default;
};

// Hears about every change made through the undo stack; observers must outlive their registration.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    virtual void modelChanged(const ModelChange& change) = 0;
};

} // namespace kestrova::report
