#pragma once

#include "zip_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::internal {

// The part of a text that a cell holds: up to its first NUL byte, which a workbook's text has no room for.
std::string_view cellText(std::string_view cp874);

// A workbook of one or more sheets, written row by row straight into its zip file, so that memory stays flat
// however long the list: each sheet is finished before the next begins. Rows of a sheet must come in order,
// counted from 0 within the sheet, and the cells of a row from left to right; texts are code page 874. A sheet's
// dimension heads it, so the last row and column that will hold a cell are given when it begins. Every sheet
// gets the same footer. Failures raise EQExportError naming `nameForErrors`; a writer destroyed before `close`
// leaves its file incomplete.
class SheetWriter {
public:
    // The sheets' titles, in order; they must all be begun before `close`.
    SheetWriter(const std::string& path, const std::string& nameForErrors, std::vector<std::string> sheetTitles);

    void setFooter(std::string footer) { footer_ = std::move(footer); }
    // Finishes the sheet being written, if any, and begins the next one.
    void beginSheet(std::uint32_t lastRow, std::uint16_t lastColumn);
    // The cell holds cellText(text), code page 874; an empty one leaves the cell empty.
    void writeText(std::uint32_t row, std::uint16_t column, std::string_view text, bool bold = false);
    // Finishes the last sheet, writes the rest of the workbook and closes the file.
    void close();

private:
    void flush();
    void endSheet();

    ZipWriter zip_;
    std::vector<std::string> sheetTitles_;
    std::size_t sheetsBegun_ = 0;
    std::string footer_;
    std::string xml_; // sheet XML not yet handed to the zip file
    std::optional<std::uint32_t> openRow_;
};

} // namespace kestrova::internal
