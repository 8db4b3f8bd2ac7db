#include "workbook_export.h"

#include "common/files.h"
#include "internal/sheet_writer.h"
#include "qdata.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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

// A file beside the target that takes the target's place only once it is complete, so that a failed export
// leaves no broken workbook behind and an older one intact.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target) : target_(target), path_(target + ".XXXXXX")
    {
        const int fd = ::mkstemp(path_.data());
        if (fd < 0)
            throw EInOutError::fromErrno(errno, target_);
        ::close(fd);
    }
    ~ReplacementFile()
    {
        if (!committed_)
            ::unlink(path_.c_str());
    }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::string& path() const { return path_; }

    void commit()
    {
        struct stat old {};
        // A replaced workbook keeps its permissions; a new one gets the usual 0644.
        ::chmod(path_.c_str(), ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            throw EInOutError::fromErrno(errno, target_);
        committed_ = true;
    }

private:
    std::string target_;
    std::string path_;
    bool committed_ = false;
};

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

void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    if (fileName.empty())
        throw EQExportError("Result file name not present");
    createDirectoryOf(fileName);
    // Root could replace a read-only file; the operator expects it to be refused like anywhere else.
    if (isReadOnlyFile(fileName))
        throw EInOutError::fromErrno(EACCES, fileName);
    ReplacementFile file(fileName);
    table.first();
    const std::size_t total = table.recordCount();
    internal::SheetWriter sheet(file.path(), fileName, sheetTitle, lastRowWithText(table), fieldCount - 1);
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

} // namespace kestrova
