/*
 * Maps the pipeline's visit onto the source's rows: visit index i is source row firstRow() + i *
 * moveBy, and recordCount() bounds i by the range settings. Field names resolve to source indexes
 * without regard to case. A DataField such as "ID+CRC" resolves to a list of indexes whose texts
 * are joined for each record. Scripts see only the record set through setCurrentRecord, through
 * findField and fieldValue.
 */
#include "db_pipeline.h"

#include "common/text.h"

#include <algorithm>

namespace kestrova::report {

std::optional<std::size_t> TppDBPipeline::fieldByName(std::string_view fieldName) const
{
    // The search is linear and returns the first match, so of two names that differ only in case
    // the earlier field wins.
    for (std::size_t field = 0; field < records_.fieldCount(); ++field)
        if (sameTextIgnoringCase(records_.fieldName(field), fieldName))
            return field;
    return std::nullopt;
}

std::optional<FieldList> TppDBPipeline::resolveDataField(std::string_view dataField) const
{
    FieldList fields;
    for (;;) {
        // With no '+', plus is npos, substr takes the rest, and this part ends the loop. An empty
        // part, as in "ID+", is looked up like any other name.
        const auto plus = dataField.find('+');
        const auto field = fieldByName(dataField.substr(0, plus));
        if (!field)
            return std::nullopt;
        fields.push_back(*field);
        if (plus == std::string_view::npos)
            return fields;
        dataField.remove_prefix(plus + 1);
    }
}

std::size_t TppDBPipeline::firstRow() const
{
    // When the source has no current record, the range starts at row 0.
    return rangeBegin_ == RangeBegin::rbCurrentRecord ? records_.currentRecord().value_or(0) : 0;
}

std::size_t TppDBPipeline::recordCount() const
{
    const std::size_t rows = records_.recordCount();
    const std::size_t first = firstRow();
    if (first >= rows)
        return 0;
    std::size_t last = rows - 1;
    if (rangeEnd_ == RangeEnd::reCurrentRecord)
        last = std::min(last, records_.currentRecord().value_or(last));
    if (last < first)
        return 0;
    // For example, rows 0 to 9 with MoveBy 3 visit rows 0, 3, 6 and 9: (9 - 0) / 3 + 1 = 4.
    // moveBy_ is never zero, and reCount then caps the result at RangeEndCount.
    const std::size_t visited = (last - first) / moveBy_ + 1;
    return rangeEnd_ == RangeEnd::reCount ? std::min(visited, rangeEndCount_) : visited;
}

std::size_t TppDBPipeline::rowOf(std::size_t index) const
{
    return firstRow() + index * moveBy_;
}

std::string_view TppDBPipeline::fieldText(std::size_t index, std::size_t field) const
{
    return records_.fieldText(rowOf(index), field);
}

std::string TppDBPipeline::fieldText(std::size_t index, const FieldList& fields) const
{
    std::string text;
    for (std::size_t field : fields)
        text += fieldText(index, field);
    return text;
}

std::optional<int> TppDBPipeline::findField(std::string_view fieldName) const
{
    const auto field = fieldByName(fieldName);
    if (!field)
        return std::nullopt;
    return static_cast<int>(*field);
}

script::Value TppDBPipeline::fieldValue(int index) const
{
    // An unset record, or one at or beyond recordCount(), reads as the empty text and never
    // reaches the source.
    if (!current_ || *current_ >= recordCount())
        return script::Value(std::string());
    return script::Value(fieldText(*current_, static_cast<std::size_t>(index)));
}

} // namespace kestrova::report
