#include "id_run.h"

#include "common/errors.h"
#include "qdata.h"

#include <array>
#include <string>

namespace kestrova {

namespace {

constexpr std::size_t idDigits = 11;

std::int64_t beginningValue(std::string_view beginning)
{
    // Every character that is not a digit counts as "0"; the edits hold at most 11 characters.
    std::int64_t value = 0;
    for (unsigned char c : beginning.substr(0, idDigits))
        value = value * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
    return value;
}

// The first value of the run that leaves the ID range, when there is one among the `count` assigned.
void refuseRunOutsideRange(std::int64_t start, std::int64_t increment, std::int64_t count)
{
    const std::int64_t last = start + increment * (count - 1);
    if (last > highestRunId) {
        const std::int64_t steps = (highestRunId - start) / increment + 1;
        throw ERangeError("This run would reach the ID " + std::to_string(start + increment * steps) +
                          ", above the highest ID 99999999999. Nothing was added.");
    }
    if (last < lowestRunId) {
        const std::int64_t steps = start / -increment + 1;
        throw ERangeError("This run would reach the ID " + std::to_string(start + increment * steps) +
                          ", below the lowest ID 0. Nothing was added.");
    }
}

// Eleven digits with leading zeros: within the ID range this is exactly PadLeft(FloatText(value), '0', 11).
std::string_view idText(std::int64_t value, std::array<char, idDigits>& buffer)
{
    for (std::size_t i = idDigits; i-- > 0; value /= 10)
        buffer[i] = static_cast<char>('0' + value % 10);
    return {buffer.data(), buffer.size()};
}

} // namespace

void AppendIDRun(QData& table, std::string_view beginning, std::int32_t increment, std::int32_t count)
{
    if (count <= 0)
        return;
    const std::int64_t start = beginningValue(beginning);
    refuseRunOutsideRange(start, increment, count);

    QData::BulkUpdate bulk(table);
    table.reserveForAppend(static_cast<std::size_t>(count));
    std::array<char, idDigits> buffer{};
    std::int64_t value = start;
    for (std::int32_t i = 0; i < count; ++i, value += increment) {
        table.append();
        table.setField(Field::ID, idText(value, buffer));
    }
}

} // namespace kestrova
