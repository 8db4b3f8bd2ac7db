#include "workbook_export.h"

#include "common/safe_output.h"
#include "internal/sheet_writer.h"
#include "qdata.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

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

// The last row of a sheet holding a cell, counted from 0 with the caption row, for the records from `first` up to
// `end`: records with no text hold none.
std::uint32_t lastRowWithText(const QData& table, std::size_t first, std::size_t end)
{
    for (std::size_t row = end; row > first; --row) {
        const SlideRecord record = table.record(row - 1);
        for (std::size_t column = 0; column < fieldCount; ++column)
            if (!internal::cellText(record.get(static_cast<Field>(column))).empty())
                return static_cast<std::uint32_t>(row - first);
    }
    return 0;
}

// "Sheet 1", "Sheet 2", ...: as many as the records need, and one for the caption row of an empty table.
std::vector<std::string> sheetTitles(std::size_t records, std::size_t recordsPerSheet)
{
    const std::size_t count = std::max<std::size_t>(1, (records + recordsPerSheet - 1) / recordsPerSheet);
    std::vector<std::string> titles;
    for (std::size_t sheet = 1; sheet <= count; ++sheet)
        titles.push_back("Sheet " + std::to_string(sheet));
    return titles;
}

} // namespace

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs, std::size_t recordsPerSheet)
{
    if (fileName.empty())
        throw EQExportError("Result file name not present");
    createDirectoryOf(fileName);
    // The workbook's writer seeks in its file, so a FIFO or a device gets the finished workbook copied to it.
    SafeOutputFile file(fileName, inputs, SafeOutputFile::Access::Seekable);
    table.first();
    const std::size_t total = table.recordCount();
    std::vector<std::string> titles = sheetTitles(total, recordsPerSheet);
    const std::size_t sheets = titles.size();
    internal::SheetWriter writer(file.writePath(), fileName, std::move(titles));
    writer.setFooter(pageFooter);
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        const std::size_t first = sheet * recordsPerSheet;
        const std::size_t end = std::min(total, first + recordsPerSheet);
        writer.beginSheet(lastRowWithText(table, first, end), fieldCount - 1);
        for (std::uint16_t column = 0; column < fieldCount; ++column)
            writer.writeText(0, column, fieldInfos[column].name, true);
        for (std::size_t row = first; row < end; ++row) {
            const SlideRecord record = table.record(row);
            for (std::uint16_t column = 0; column < fieldCount; ++column)
                writer.writeText(static_cast<std::uint32_t>(row - first + 1), column,
                                 record.get(static_cast<Field>(column)));
            if (progress && (row + 1) % progressStep == 0)
                progress(row + 1, total);
        }
    }
    writer.close();
    file.commit();
}

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs)
{
    ExportWorkbook(table, fileName, progress, inputs, workbookRecordsPerSheet);
}

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    ExportWorkbook(table, fileName, progress, {});
}

} // namespace kestrova
