#include "sheet_writer.h"

#include "slides/workbook_export.h"

#include <xlsxwriter.h>

#include <cstdio>

namespace kestrova::internal {

SheetWriter::SheetWriter(const std::string& path, const std::string& nameForErrors, const char* sheetTitle)
    : nameForErrors_(nameForErrors)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    workbook_ = workbook_new_opt(path.c_str(), &options);
    if (!workbook_)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    // In constant-memory mode the sheet opens its temporary file here; a null sheet means that failed.
    sheet_ = workbook_add_worksheet(workbook_, sheetTitle);
    if (!sheet_) {
        lxw_workbook_free(workbook_);
        check(LXW_ERROR_CREATING_TMPFILE);
    }
    bold_ = workbook_add_format(workbook_);
    format_set_bold(bold_);
}

SheetWriter::~SheetWriter()
{
    if (!workbook_)
        return;
    // libxlsxwriter 1.1 leaves the sheet's temporary file open when a workbook is freed unwritten.
    if (sheet_->optimize_tmpfile) {
        std::fclose(sheet_->optimize_tmpfile);
        sheet_->optimize_tmpfile = nullptr;
    }
    lxw_workbook_free(workbook_);
}

void SheetWriter::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw EQExportError("Unable to write the workbook " + nameForErrors_ + ": " +
                            lxw_strerror(static_cast<lxw_error>(error)));
}

void SheetWriter::setFooter(const char* footer)
{
    check(worksheet_set_footer(sheet_, footer));
}

void SheetWriter::writeText(std::uint32_t row, std::uint16_t column, const std::string& utf8, bool bold)
{
    if (!utf8.empty())
        check(worksheet_write_string(sheet_, row, column, utf8.c_str(), bold ? bold_ : nullptr));
}

void SheetWriter::close()
{
    // workbook_close frees the workbook whatever its result.
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr;
    check(workbook_close(workbook));
}

} // namespace kestrova::internal
