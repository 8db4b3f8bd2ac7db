#pragma once

#include "common/errors.h"
#include "progress.h"

#include <cstddef>
#include <span>
#include <string>

namespace kestrova {

class QData;

// The workbook export's own errors: "Result file name not present", a directory that cannot be created, a
// workbook the writer could not produce.
class EQExportError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Writes the table as an Excel workbook (Office Open XML): a sheet "Sheet 1", a bold caption row with the ten
// field names in table order, one row per record with every field's text as stored (converted to Unicode; a byte
// that code page 874 leaves unassigned becomes U+FFFD, the replacement character), and
// the page footer "Page &P of &N". A list longer than a sheet holds (1,048,575 records below the caption row)
// continues on "Sheet 2", "Sheet 3", ..., each with its own caption row and the same footer. A missing directory is
// created. Moving to the first record settles a pending record, and the cursor stays there. The target is settled as
// SafeOutputFile does (a read-only file or the same file as one of `inputs` is refused, a FIFO or device gets the
// bytes, a link is followed); a file is written under a temporary name and renamed over the target when complete, so a
// failure leaves any older workbook intact.
void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs);
// The records one sheet holds below its caption row: an Excel sheet has 1,048,576 rows.
inline constexpr std::size_t workbookRecordsPerSheet = 1'048'575;
// The same with fewer records a sheet, so that a test sees a list continue without a million records.
void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs, std::size_t recordsPerSheet);
void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

} // namespace kestrova
