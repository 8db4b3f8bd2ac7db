#pragma once

#include "report/pipeline/record_source.h"
#include "slides/qdata.h"

namespace kestrova::labels {

// The slide table as the report engine reads it: its ten fields in table order, its records as the grid shows
// them, and the grid's current row.
class QDataRecordSource final : public report::RecordSource {
public:
    explicit QDataRecordSource(const QData& data) : data_(data) {}

    std::size_t fieldCount() const override { return kestrova::fieldCount; }
    std::string_view fieldName(std::size_t field) const override { return fieldInfos[field].name; }
    std::size_t recordCount() const override { return data_.recordCount(); }
    std::string_view fieldText(std::size_t record, std::size_t field) const override
    {
        return data_.record(record).get(static_cast<Field>(field));
    }
    std::optional<std::size_t> currentRecord() const override { return data_.current(); }

private:
    const QData& data_;
};

} // namespace kestrova::labels
