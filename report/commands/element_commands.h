#pragma once

#include "edit_command.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {

// Adds an element to a band; a missing or taken name is replaced by a fresh one (Label3) on the first redo,
// and the element keeps that name through undo and redo.
class AddElementCommand : public EditCommand {
public:
    AddElementCommand(BandKind band, std::unique_ptr<ReportElement> element, std::optional<std::size_t> index = {});
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;

private:
    BandKind band_;
    std::unique_ptr<ReportElement> element_; // held while the element is out of the report
    std::optional<std::size_t> index_;
    std::string name_;
};

// Removes an element; undo puts it back in its band at its place.
class RemoveElementCommand : public EditCommand {
public:
    explicit RemoveElementCommand(std::string name);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;

private:
    std::string name_;
    std::unique_ptr<ReportElement> element_;
    BandKind band_ = BandKind::Detail;
    std::size_t index_ = 0;
};

// Adds a group of elements to the end of one band (paste, duplicate). Taken names are replaced by fresh ones
// on the first redo, as AddElementCommand does; the text is the verb followed by what was added ("Paste 3
// elements").
class AddElementsCommand : public EditCommand {
public:
    AddElementsCommand(std::string verb, BandKind band, std::vector<std::unique_ptr<ReportElement>> elements);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;
    // The names the elements got on the first redo.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::string verb_;
    BandKind band_;
    std::vector<std::unique_ptr<ReportElement>> elements_; // held while they are out of the report
    std::vector<std::string> names_;
};

// Brings elements to the front of their bands (painted last) or sends them to the back, keeping their order
// among themselves.
class ChangeOrderCommand : public EditCommand {
public:
    enum class Direction { ToFront, ToBack };
    ChangeOrderCommand(std::vector<std::string> names, Direction direction);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;

private:
    struct Place {
        std::string name;
        BandKind band;
        std::size_t index;
    };

    std::vector<std::string> names_;
    Direction direction_;
    std::vector<Place> oldPlaces_; // in painting order
};

// Moves an element into another band (at the front) and gives it its box there; undo puts it back in its band
// at its place.
class MoveToBandCommand : public EditCommand {
public:
    MoveToBandCommand(std::string name, BandKind band, ElementBounds bounds);
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override;

private:
    std::string name_;
    BandKind band_;
    ElementBounds bounds_;
    BandKind oldBand_ = BandKind::Detail;
    std::size_t oldIndex_ = 0;
    ElementBounds oldBounds_;
};

} // namespace kestrova::report
