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
// Two digits at a time, since a run makes millions of them.
std::string_view idText(std::int64_t value, std::array<char, idDigits>& buffer)
{
    static constexpr auto pairs = [] {
        std::array<char, 200> table{};
        for (int i = 0; i < 100; ++i) {
            table[2 * i] = static_cast<char>('0' + i / 10);
            table[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return table;
    }();
    auto rest = static_cast<std::uint64_t>(value);
    for (std::size_t end = idDigits; end > 1; end -= 2, rest /= 100) {
        buffer[end - 2] = pairs[2 * (rest % 100)];
        buffer[end - 1] = pairs[2 * (rest % 100) + 1];
    }
    buffer[0] = static_cast<char>('0' + rest);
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
