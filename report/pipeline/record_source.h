#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kestrova::report {

// The records a data pipeline reads: a fixed list of named text fields and, for each record, the text of each
// field (code page 874 bytes). The slide table is one source; sample records for the designer can be another.
// Texts stay valid while the source is unchanged.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual std::size_t fieldCount() const = 0;
    // The name of a field below fieldCount().
    virtual std::string_view fieldName(std::size_t field) const = 0;
    virtual std::size_t recordCount() const = 0;
    // The text of a field of a record below recordCount().
    virtual std::string_view fieldText(std::size_t record, std::size_t field) const = 0;
    // The record the operator is on (the grid's current row), where a pipeline's range starts or ends there;
    // nothing when the source has no such record.
    virtual std::optional<std::size_t> currentRecord() const { return std::nullopt; }
};

// A source without fields or records, for a pipeline that is never asked (a designer opened without data).
class NoRecords final : public RecordSource {
public:
    std::size_t fieldCount() const override { return 0; }
    std::string_view fieldName(std::size_t) const override { return {}; }
    std::size_t recordCount() const override { return 0; }
    std::string_view fieldText(std::size_t, std::size_t) const override { return {}; }
};

} // namespace kestrova::report
