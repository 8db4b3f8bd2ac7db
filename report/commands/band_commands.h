#pragma once

#include "edit_command.h"

#include "report/model/band.h"

#include <memory>

namespace kestrova::report {

// Adds an empty band of a kind the report does not have ("Add Header band"); raises ERangeError when it has.
class AddBandCommand : public EditCommand {
public:
    explicit AddBandCommand(BandKind kind) : kind_(kind) {}
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override { return change_; }

private:
    BandKind kind_;
    std::unique_ptr<Band> band_; // held while it is out of the report (after an undo)
    ModelChange change_;
};

// Removes a band with its elements ("Delete Header band"); undo brings both back.
class RemoveBandCommand : public EditCommand {
public:
    explicit RemoveBandCommand(BandKind kind) : kind_(kind) {}
    void redo(TppReport& report) override;
    void undo(TppReport& report) override;
    std::string text() const override;
    ModelChange change() const override { return change_; }

private:
    BandKind kind_;
    std::unique_ptr<Band> band_;
    ModelChange change_;
};

} // namespace kestrova::report
