#pragma once

#include <cstdint>
#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace kestrova::internal {

// A workbook of one sheet, written row by row in libxlsxwriter's constant-memory mode: every row goes to a
// temporary file as soon as it is written, so memory stays flat however long the list. Rows must come in order.
// Texts are UTF-8. The writer's failures raise EQExportError naming `nameForErrors`.
class SheetWriter {
public:
    SheetWriter(const std::string& path, const std::string& nameForErrors, const char* sheetTitle);
    // Frees an unfinished workbook without writing it.
    ~SheetWriter();
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    void setFooter(const char* footer);
    // The empty text leaves the cell empty.
    void writeText(std::uint32_t row, std::uint16_t column, const std::string& utf8, bool bold = false);
    // Writes the workbook file and frees the workbook.
    void close();

private:
    void check(int error) const;

    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
    std::string nameForErrors_;
};

} // namespace kestrova::internal
