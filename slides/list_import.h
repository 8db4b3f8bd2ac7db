#pragma once

#include "progress.h"

#include <string>
#include <string_view>

namespace kestrova {

class QData;

// Both readers empty the table before they open the file, append one record per line in file order and move
// to the first record at the end, which stores the last one. Lines end with LF or CR LF, a lone CR is dropped,
// Ctrl+Z ends the file. Opening and reading failures raise EInOutError ("File not found", ...); the file is
// closed on every path. The table's observers hear one summary of the whole import.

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
