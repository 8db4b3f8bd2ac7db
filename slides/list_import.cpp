#include "list_import.h"

#include "common/errors.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "qdata.h"

#include <iterator>
#include <vector>

namespace kestrova {

namespace {

constexpr std::size_t plainIdLength = 11;

// Empties the table, then appends one record per line of the file and lets `fill` assign its fields.
template <typename Fill>
void importLines(QData& table, const std::string& fileName, const ProgressCallback& progress, Fill fill)
{
    const QData::BulkUpdate oneSummary(table);
    // Emptied before the file is opened: the old list is gone even when the file cannot be read.
    table.empty();
    LineReader reader(fileName);
    // Sized from the file before reading, so that a long list is not copied over as it grows.
    table.reserveForAppend(static_cast<std::size_t>(reader.estimatedLineCount()));
    std::string line;
    for (std::uint64_t lines = 1; reader.next(line); ++lines) {
        table.append();
        fill(table, line);
        if (progress && lines % progressStep == 0)
            progress(reader.position(), reader.size());
    }
    table.first();
}

// Characters 1-2 and 4-8 of the specimen number (66-12345 gives 6612345), then "0000"; a short specimen
// number gives a short ID.
std::string slideIdOfSpecimen(std::string_view specimenNo)
{
    std::string id(specimenNo.substr(0, 2));
    if (specimenNo.size() > 3)
        id += specimenNo.substr(3, 5);
    id += "0000";
    return id;
}

// Fills the fields of one CSV line; `fields` is the reader's list, reused from line to line.
void fillSpecimen(QData& table, std::string_view line, std::vector<std::string_view>& fields)
{
    static constexpr Field targets[] = {Field::SPECIMENNO, Field::NAME1, Field::NAME2, Field::HN, Field::SPECIMEN};
    splitByCommaInto(line, fields);
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        if (i >= fields.size())
            throw EListError::indexOutOfBounds(static_cast<long long>(i));
        table.setField(targets[i], fields[i]);
    }
    // Read back from the record, so that a specimen number cut to its width gives the ID of what is stored.
    table.setField(Field::ID, slideIdOfSpecimen(table.field(Field::SPECIMENNO)));
}

} // namespace

void ImportIDFile(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    importLines(table, fileName, progress,
                [](QData& t, std::string_view line) { t.setField(Field::ID, line.substr(0, plainIdLength)); });
}

void ImportSpecimenCSV(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    std::vector<std::string_view> fields;
    importLines(table, fileName, progress,
                [&fields](QData& t, std::string_view line) { fillSpecimen(t, line, fields); });
}

ListFileFormat ListFileFormatOf(std::string_view fileName)
{
    // The extension starts at the last "." unless a path separator follows it: "\" and ":" as on Windows, and
    // "/", the separator here, so that "lists.csv/ids" has no extension.
    const std::size_t mark = fileName.find_last_of(".\\:/");
    const bool csv = mark != std::string_view::npos && fileName.substr(mark) == ".csv";
    return csv ? ListFileFormat::SpecimenCSV : ListFileFormat::PlainIDs;
}

void ImportListFile(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    if (ListFileFormatOf(fileName) == ListFileFormat::SpecimenCSV)
        ImportSpecimenCSV(table, fileName, progress);
    else
        ImportIDFile(table, fileName, progress);
}

} // namespace kestrova
