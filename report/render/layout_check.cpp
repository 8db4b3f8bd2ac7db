/*
 * Checks a report's page geometry before pages are made, and stops at the first setting that
 * breaks a rule by raising EPageError. The message names the setting, its value in millimetres and
 * the rule. Paper size and margins are checked first, then each band's height, offset and print
 * position, then whether the detail band fits, and last the column count. With one column the
 * column width and spacing are not checked.
 */
#include "page_generator.h"

#include "common/numbers.h"
#include "report/model/band.h"

#include <string>

namespace kestrova::report {

namespace {

[[noreturn]] void refuse(const std::string& setting, Length value, const std::string& rule)
{
    // Lengths are held in micrometres and are shown in millimetres, so -2500 appears as -2.5 mm.
    throw EPageError("Invalid layout: " + setting + " is " +
                     FloatText(static_cast<double>(value.micrometres()) / 1000) + " mm; " + rule);
}

void atLeastZero(const std::string& setting, Length value)
{
    if (value < Length())
        refuse(setting, value, "it must be 0 or more");
}

void moreThanZero(const std::string& setting, Length value)
{
    if (value <= Length())
        refuse(setting, value, "it must be more than 0");
}

} // namespace

void checkLayoutGeometry(const TppReport& report)
{
    const PrinterSetup& setup = report.printerSetup();
    moreThanZero("PrinterSetup.PaperWidth", setup.paperWidth);
    moreThanZero("PrinterSetup.PaperHeight", setup.paperHeight);
    atLeastZero("PrinterSetup.MarginTop", setup.marginTop);
    atLeastZero("PrinterSetup.MarginBottom", setup.marginBottom);
    atLeastZero("PrinterSetup.MarginLeft", setup.marginLeft);
    atLeastZero("PrinterSetup.MarginRight", setup.marginRight);
    // The margins must sum to less than the paper width: 210 mm paper with margins of 100 and 110
    // mm is refused.
    if (setup.marginLeft + setup.marginRight >= setup.paperWidth)
        refuse("PrinterSetup.MarginLeft + PrinterSetup.MarginRight", setup.marginLeft + setup.marginRight,
               "the margins must leave room across the page");
    if (setup.marginTop + setup.marginBottom >= setup.paperHeight)
        refuse("PrinterSetup.MarginTop + PrinterSetup.MarginBottom", setup.marginTop + setup.marginBottom,
               "the margins must leave room down the page");
    // Always positive here, since the check above ensures the margins leave room down the page.
    const Length printable = setup.paperHeight - setup.marginTop - setup.marginBottom;
    for (const auto& band : report.bands()) {
        const std::string name(band->className());
        atLeastZero(name + ".Height", band->height());
        atLeastZero(name + ".BottomOffset", band->bottomOffset());
        atLeastZero(name + ".PrintPosition", band->printPosition());
        // A position equal to the printable height is refused too; a band must start inside that
        // height.
        if (band->printPosition() >= printable)
            refuse(name + ".PrintPosition", band->printPosition(),
                   "it must lie inside the page's printable height of " +
                       FloatText(static_cast<double>(printable.micrometres()) / 1000) + " mm");
    }
    if (!Pagination(pageGeometryOf(report), 1).detailFits())
        refuse("TppDetailBand.Height", report.band(BandKind::Detail)->height(),
               "with the header, the footer and its print position it does not fit on the page");
    if (report.columns() < 1)
        throw EPageError("Invalid layout: Columns is " + std::to_string(report.columns()) + "; it must be 1 or more");
    if (report.columns() == 1)
        return;
    // Every column must start on the page, or the labels placed in it never show.
    moreThanZero("ColumnWidth", report.columnWidth());
    atLeastZero("ColumnSpacing", report.columnSpacing());
    const std::int64_t pitch = (report.columnWidth() + report.columnSpacing()).micrometres();
    const std::int64_t room = (setup.paperWidth - setup.marginLeft).micrometres();
    // Counts the columns whose start, at k times the pitch from the left margin, lies before the
    // paper's right edge. With 200 mm of room and a 60 mm pitch, (199999 / 60000) + 1 = 4 columns
    // start at 0, 60, 120 and 180 mm. With 180 mm of room only 3 fit, since a fourth would start
    // at the edge. The pitch is above 0 because the width is above 0 and the spacing is at least
    // 0.
    const std::int64_t fitting = (room - 1) / pitch + 1;
    if (report.columns() > fitting)
        throw EPageError("Invalid layout: Columns is " + std::to_string(report.columns()) + "; columns of " +
                         FloatText(static_cast<double>(pitch) / 1000) + " mm start on the page for at most " +
                         std::to_string(fitting));
}

} // namespace kestrova::report
