#pragma once

#include "record_source.h"

#include "report/script/script_object.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report {

enum class RangeBegin { rbFirstRecord, rbCurrentRecord };
enum class RangeEnd { reLastRecord, reCurrentRecord, reCount };

// The fields a data-bound element prints, resolved once per layout: one field, or several whose texts print
// one after the other ("ID+CRC"). Fields are given by their index in the record source.
using FieldList = std::vector<std::size_t>;

// The data pipeline over a record source: the records it visits, in order, and their fields by name. Records
// are reached by their index in the visit, so page generation can start at any page; scripts read the current
// record's fields (Data['ID']). The source must outlive the pipeline.
class TppDBPipeline : public script::ScriptPipeline {
public:
    explicit TppDBPipeline(const RecordSource& records) : records_(records) {}

    // The component name layouts refer to ("ppData") and the name the designer and scripts show ("Data").
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& userName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }

    // Which records are visited: from the first (or the source's current) record to the last (or the current
    // one, or RangeEndCount records), every MoveBy-th.
    RangeBegin rangeBegin() const { return rangeBegin_; }
    void setRangeBegin(RangeBegin value) { rangeBegin_ = value; }
    RangeEnd rangeEnd() const { return rangeEnd_; }
    void setRangeEnd(RangeEnd value) { rangeEnd_ = value; }
    std::size_t rangeEndCount() const { return rangeEndCount_; }
    void setRangeEndCount(std::size_t count) { rangeEndCount_ = count; }
    std::size_t moveBy() const { return moveBy_; }
    void setMoveBy(std::size_t step) { moveBy_ = step == 0 ? 1 : step; }
    // A report over an empty pipeline prints no detail bands.
    bool skipWhenNoRecords() const { return skipWhenNoRecords_; }
    void setSkipWhenNoRecords(bool value) { skipWhenNoRecords_ = value; }
    // The pipeline offers every field of its source under its name.
    bool autoCreateFields() const { return true; }

    // The records the pipeline visits, as their source holds them.
    const RecordSource& records() const { return records_; }

    // The fields in the source's order.
    std::size_t fieldCount() const { return records_.fieldCount(); }
    std::string_view fieldName(std::size_t index) const { return records_.fieldName(index); }
    // The field of that name, matched without regard to case.
    std::optional<std::size_t> fieldByName(std::string_view fieldName) const;
    // The fields of a DataField ("ID", or "ID+CRC"); nothing when a part names no field.
    std::optional<FieldList> resolveDataField(std::string_view dataField) const;

    // The number of records visited.
    std::size_t recordCount() const;
    // The source's record visited at `index` (below recordCount()).
    std::size_t rowOf(std::size_t index) const;
    std::string_view fieldText(std::size_t index, std::size_t field) const;
    // The texts of the fields one after the other.
    std::string fieldText(std::size_t index, const FieldList& fields) const;

    // The record scripts read (an index below recordCount()); nothing before the first or on an empty pipeline.
    void setCurrentRecord(std::optional<std::size_t> index) { current_ = index; }
    std::optional<std::size_t> currentRecord() const { return current_; }

    std::optional<int> findField(std::string_view fieldName) const override;
    // The text of the field in the current record; the empty text when there is none.
    script::Value fieldValue(int index) const override;

private:
    std::size_t firstRow() const;

    const RecordSource& records_;
    std::string name_ = "ppData";
    std::string userName_ = "Data";
    RangeBegin rangeBegin_ = RangeBegin::rbFirstRecord;
    RangeEnd rangeEnd_ = RangeEnd::reLastRecord;
    std::size_t rangeEndCount_ = 0;
    std::size_t moveBy_ = 1;
    bool skipWhenNoRecords_ = true;
    std::optional<std::size_t> current_;
};

} // namespace kestrova::report
