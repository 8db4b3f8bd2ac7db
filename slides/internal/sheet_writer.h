#pragma once

#include "zip_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::internal {

// The part of a text that a cell holds: up to its first NUL byte, which a workbook's text has no room for.
std::string_view cellText(std::string_view cp874);

// A workbook of one sheet, written row by row straight into its zip file, so that memory stays flat however
// long the list. Rows must come in order and the cells of a row from left to right; texts are code page 874.
// The sheet's dimension heads it, so the last row and column that will hold a cell are given at the start.
// Failures raise EQExportError naming `nameForErrors`; a writer destroyed before `close` leaves its file
// incomplete.
class SheetWriter {
public:
    SheetWriter(const std::string& path, const std::string& nameForErrors, std::string sheetTitle,
                std::uint32_t lastRow, std::uint16_t lastColumn);

    void setFooter(std::string footer) { footer_ = std::move(footer); }
    // The cell holds cellText(text), code page 874; an empty one leaves the cell empty.
    void writeText(std::uint32_t row, std::uint16_t column, std::string_view text, bool bold = false);
    // Writes the rest of the workbook and closes the file.
    void close();

private:
    void flush();

    ZipWriter zip_;
    std::string sheetTitle_;
    std::string footer_;
    std::string xml_; // sheet XML not yet handed to the zip file
    std::optional<std::uint32_t> openRow_;
};

} // namespace kestrova::internal
