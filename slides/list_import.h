#pragma once

#include "progress.h"

#include "common/errors.h"

#include <string>
#include <string_view>

namespace kestrova {

class QData;

// Memory ran out during an import: "Out of memory: the list holds the N records read before memory ran out".
class EOutOfMemory : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Both readers empty the table before they open the file, append one record per line in file order and move
// to the first record at the end, which stores the last one. Lines end with LF or CR LF, a lone CR is dropped,
// Ctrl+Z ends the file. Opening and reading failures raise EInOutError ("File not found", ...); the file is
// closed on every path. The table's observers hear one summary of the whole import. A line is kept only as far
// as its fields can hold (11 characters, or each CSV field up to its width), so a line of any length takes
// little memory; the table is sized from the file's size. Running out of memory raises EOutOfMemory, the records
// read so far staying in the table.

// A plain ID file: the first 11 characters of each line, as they are, become the record's ID.
void ImportIDFile(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

// A CSV specimen file: the first five comma-separated fields go to SPECIMENNO, NAME1, NAME2, HN and SPECIMEN;
// the ID is characters 1-2 and 4-8 of the stored SPECIMENNO followed by "0000". A line with fewer than five
// fields raises "List index out of bounds (n)", n being its field count; the records before it stay stored and
// its own record stays pending with the fields it has.
void ImportSpecimenCSV(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

enum class ListFileFormat { PlainIDs, SpecimenCSV };

// Only the extension ".csv" in lower case means a CSV specimen file; anything else is read as plain IDs.
ListFileFormat ListFileFormatOf(std::string_view fileName);

// The Open command's reader: the one ListFileFormatOf chooses.
void ImportListFile(QData& table, const std::string& fileName, const ProgressCallback& progress = {});

} // namespace kestrova
