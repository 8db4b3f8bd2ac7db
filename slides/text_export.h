#pragma once

#include "progress.h"

#include <cstdio>
#include <span>
#include <string>

namespace kestrova {

class QData;

// Writes the text list: per record its ID and check digits, then CR LF, in table order from the first record.
// The file is checked and opened before the table is touched (a read-only file, a missing folder, the same file
// as one of `inputs`); the list goes to a temporary file beside it that replaces it only when complete, so a
// failed write leaves any earlier file as it was (see SafeOutputFile). Failures raise EInOutError. Moving to the
// first record settles a pending record; afterwards the cursor is on the last record.
void ExportTextList(QData& table, const std::string& fileName, const ProgressCallback& progress,
                    std::span<const std::string> inputs);
void ExportTextList(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

// The same list written to an open stream (standard output for the command-line tool).
void WriteTextList(QData& table, std::FILE* out, const std::string& nameForErrors,
                   const ProgressCallback& progress = {});

} // namespace kestrova
