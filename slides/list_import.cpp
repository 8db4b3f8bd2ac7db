#include "list_import.h"

#include "common/errors.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "qdata.h"

#include <iterator>
#include <new>
#include <vector>

namespace kestrova {

namespace {

constexpr std::size_t plainIdLength = 11;

// Empties the table, then appends one record per line of the file (as far as `limit` keeps it) and lets `fill`
// assign its fields, adding `derivedCharacters` to what the line holds. Running out of memory stops the import
// with EOutOfMemory; the records read stay.
template <typename Fill>
void importLines(QData& table, const std::string& fileName, const ProgressCallback& progress, LineLimit limit,
                 std::size_t derivedCharacters, Fill fill)
{
    const QData::BulkUpdate oneSummary(table);
    // Emptied before the file is opened: the old list is gone even when the file cannot be read.
    table.empty();
    LineReader reader(fileName, std::move(limit));
    // Sized from the file before reading, so that a long list is not copied over as it grows. Only a guess:
    // when memory cannot hold it, the table grows as the lines come.
    try {
        const std::uint64_t lines = reader.estimatedLineCount();
        const std::uint64_t lineBytes = lines > 0 ? reader.size() / lines : 0;
        table.reserveForAppend(static_cast<std::size_t>(lines),
                               static_cast<std::size_t>(lineBytes) + derivedCharacters);
    } catch (const std::bad_alloc&) {
    }
    std::string line;
    try {
        for (std::uint64_t lines = 1; reader.next(line); ++lines) {
            table.append();
            fill(table, line);
            if (progress && lines % progressStep == 0)
                progress(reader.position(), reader.size());
        }
    } catch (const std::bad_alloc&) {
        table.first();
        throw EOutOfMemory("Out of memory: the list holds the " + std::to_string(table.recordCount()) +
                           " records read before memory ran out");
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

// The fields of a CSV line, in order.
constexpr Field specimenFields[] = {Field::SPECIMENNO, Field::NAME1, Field::NAME2, Field::HN, Field::SPECIMEN};

// Fills the fields of one CSV line; `fields` is the reader's list, reused from line to line.
void fillSpecimen(QData& table, std::string_view line, std::vector<std::string_view>& fields)
{
    splitByCommaInto(line, fields);
    for (std::size_t i = 0; i < std::size(specimenFields); ++i) {
        if (i >= fields.size())
            throw EListError::indexOutOfBounds(static_cast<long long>(i));
        table.setField(specimenFields[i], fields[i]);
    }
    // Read back from the record, so that a specimen number cut to its width gives the ID of what is stored.
    table.setField(Field::ID, slideIdOfSpecimen(table.field(Field::SPECIMENNO)));
}

} // namespace

void ImportIDFile(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    constexpr std::size_t derived = QData::idRecordCharacters - plainIdLength;
    importLines(table, fileName, progress, {{plainIdLength}, 0}, derived,
                [](QData& t, std::string_view line) { t.setField(Field::ID, line); });
}

void ImportSpecimenCSV(QData& table, const std::string& fileName, const ProgressCallback& progress)
{
    LineLimit fields{{}, ','};
    for (const Field field : specimenFields)
        fields.widths.push_back(fieldInfo(field).width);
    std::vector<std::string_view> split;
    importLines(table, fileName, progress, std::move(fields), QData::idRecordCharacters,
                [&split](QData& t, std::string_view line) { fillSpecimen(t, line, split); });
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
