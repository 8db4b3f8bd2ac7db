#include "workbook_export.h"

#include "common/safe_output.h"
#include "internal/sheet_writer.h"
#include "qdata.h"

#include <filesystem>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

constexpr const char* sheetTitle = "Sheet 1";
// "Page &P of &N" in the footer's centre section, where a footer without a section code goes anyway; readers
// that insist on the section code (openpyxl) see it there too.
constexpr const char* pageFooter = "&CPage &P of &N";

void createDirectoryOf(const std::string& fileName)
{
    const fs::path directory = fs::path(fileName).parent_path();
    std::error_code error;
    if (!directory.empty() && !fs::create_directories(directory, error) && error)
        throw EQExportError("Unable to create directory " + directory.string() + ": " + error.message());
}

// The sheet's last row holding a cell, counted from 0 with the caption row: records with no text hold none.
std::uint32_t lastRowWithText(const QData& table)
{
    for (std::size_t row = table.recordCount(); row > 0; --row) {
        const SlideRecord& record = table.record(row - 1);
        for (std::size_t column = 0; column < fieldCount; ++column)
            if (!internal::cellText(record.get(static_cast<Field>(column))).empty())
                return static_cast<std::uint32_t>(row);
    }
    return 0;
}

} // namespace

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs)
{
    if (fileName.empty())
        throw EQExportError("Result file name not present");
    createDirectoryOf(fileName);
    // The workbook's writer seeks in its file, so a FIFO or a device gets the finished workbook copied to it.
    SafeOutputFile file(fileName, inputs, SafeOutputFile::Access::Seekable);
    table.first();
    const std::size_t total = table.recordCount();
    internal::SheetWriter sheet(file.writePath(), fileName, sheetTitle, lastRowWithText(table), fieldCount - 1);
    sheet.setFooter(pageFooter);
    for (std::uint16_t column = 0; column < fieldCount; ++column)
        sheet.writeText(0, column, fieldInfos[column].name, true);
    for (std::size_t row = 0; row < total; ++row) {
        const SlideRecord& record = table.record(row);
        for (std::uint16_t column = 0; column < fieldCount; ++column)
            sheet.writeText(static_cast<std::uint32_t>(row + 1), column, record.get(static_cast<Field>(column)));
        if (progress && (row + 1) % progressStep == 0)
            progress(row + 1, total);
    }
    sheet.close();
    file.commit();
}

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    ExportWorkbook(table, fileName, progress, {});
}

} // namespace kestrova
