#pragma once

#include "common/errors.h"
#include "progress.h"

#include <string>

namespace kestrova {

class QData;

// The workbook export's own errors: "Result file name not present", a directory that cannot be created, a
// workbook the writer could not produce.
class EQExportError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Writes the table as an Excel workbook (Office Open XML): one sheet "Sheet 1", a bold caption row with the ten
// field names in table order, one row per record with every field's text as stored (converted to Unicode), and
// the page footer "Page &P of &N". A missing directory is created. Moving to the first record settles a pending
// record, and the cursor stays there. A read-only target raises EInOutError; the workbook is written under a
// temporary name and renamed over the target when complete, so a failure leaves any older workbook intact.
void ExportWorkbook(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

} // namespace kestrova
