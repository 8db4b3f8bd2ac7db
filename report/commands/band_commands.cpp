/*
 * Band add and remove commands for the undo stack. Both raise ERangeError before touching the
 * report when the band already exists (add) or is missing (remove). While a band is out of the
 * report, the command holds it through a unique_ptr, so undo and redo move the same band and its
 * elements back and forth.
 */
#include "band_commands.h"

#include "common/errors.h"
#include "report/model/report_definition.h"

namespace kestrova::report {

namespace {

// Lists the band and every element it holds as added, so views also learn about elements that come
// back with a band.
ModelChange bandChange(const Band& band)
{
    ModelChange change;
    change.bands = {band.kind()};
    for (const auto& element : band.elements())
        change.added.push_back(element->name());
    return change;
}

std::string bandText(BandKind kind)
{
    return std::string(enumName(kind)) + " band";
}

} // namespace

void AddBandCommand::redo(TppReport& report)
{
    if (report.band(kind_))
        throw ERangeError("The report has a " + bandText(kind_) + " already.");
    // band_ is empty on the first redo, so a fresh band is made. After an undo it holds the taken
    // band, which goes back in with its elements.
    Band& band = band_ ? report.insertBand(std::move(band_)) : report.addBand(kind_);
    change_ = bandChange(band);
}

void AddBandCommand::undo(TppReport& report)
{
    band_ = report.takeBand(kind_);
}

std::string AddBandCommand::text() const
{
    return "Add " + bandText(kind_);
}

void RemoveBandCommand::redo(TppReport& report)
{
    if (!report.band(kind_))
        throw ERangeError("The report has no " + bandText(kind_) + ".");
    band_ = report.takeBand(kind_);
    // Inverting moves the band's elements from added to removed.
    change_ = bandChange(*band_).inverted();
}

void RemoveBandCommand::undo(TppReport& report)
{
    report.insertBand(std::move(band_));
}

std::string RemoveBandCommand::text() const
{
    return "Delete " + bandText(kind_);
}

} // namespace kestrova::report
