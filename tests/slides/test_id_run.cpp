/*
 * Checks AppendIDRun, which appends count records to a QData table with IDs starting at a given
 * value and stepping by an increment. Each ID is written as 11 zero-padded digits with its check
 * digits. Runs that would leave the range 0 to 99999999999 are refused with an ERangeError before
 * any record is added.
 */
#include "common/errors.h"
#include "slides/id_run.h"
#include "slides/qdata.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace kestrova;

namespace {
// Lists each record as "ID (CRC)" so a whole run compares in one step.
std::vector<std::string> idsWithCheckDigits(QData& table)
{
    std::vector<std::string> ids;
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        ids.push_back(std::string(table.record(row).get(Field::ID)) + " (" +
                      std::string(table.record(row).get(Field::CRC)) + ")");
    return ids;
}
} // namespace

struct RunCase {
    std::string_view beginning;
    std::int32_t increment;
    std::int32_t count;
    std::vector<std::string> ids;
};

TEST(AppendIDRun, WorkedRuns)
{
    // Non-digit characters in the beginning count as 0, so '12-34' becomes 12034 and the empty
    // string becomes 0. A count of 0 or less appends nothing, an increment of 0 repeats one ID,
    // and a negative increment counts down.
    const RunCase cases[] = {
        {"", 1, 3, {"00000000000 (119)", "00000000001 (082)", "00000000002 (061)"}},
        {"12345678901", 1, 3, {"12345678901 (228)", "12345678902 (139)", "12345678903 (174)"}},
        {"0", 10, 2, {"00000000000 (119)", "00000000010 (242)"}},
        {"5400001", 1, 1, {"00005400001 (154)"}},
        {"12-34", 1, 1, {"00000012034 (213)"}},
        {"99999999998", 1, 2, {"99999999998 (084)", "99999999999 (113)"}},
        {"00000000005", 0, 3, {"00000000005 (198)", "00000000005 (198)", "00000000005 (198)"}},
        {"12345", 1, 1, {"00000012345 (167)"}},
        {"1\xCA"
         "2",
         1,
         1,
         {"00000000102 (092)"}}, // a Thai character counts as "0"
        {"5", 1, 0, {}},
        {"5", 1, -3, {}},
        {"10", -5, 3, {"00000000010 (242)", "00000000005 (198)", "00000000000 (119)"}},
    };
    for (const auto& c : cases) {
        QData table;
        AppendIDRun(table, c.beginning, c.increment, c.count);
        EXPECT_EQ(idsWithCheckDigits(table), c.ids) << "beginning=" << c.beginning;
    }
}

TEST(AppendIDRun, LeavesTheLastRecordPendingAndKeepsEarlierRecords)
{
    QData table;
    AppendIDRun(table, "1", 1, 2);
    // The last appended record stays in insert state. A second run keeps it and appends after it,
    // leaving the cursor on the new last record, index 3.
    EXPECT_EQ(table.state(), DataSetState::Insert);
    AppendIDRun(table, "1", 1, 2); // duplicates are fine
    EXPECT_EQ(table.recordCount(), 4u);
    EXPECT_EQ(table.record(0).get(Field::ID), "00000000001");
    EXPECT_EQ(table.record(2).get(Field::ID), "00000000001");
    EXPECT_EQ(table.current(), 3u);
}

TEST(AppendIDRun, TheDroppedValueAfterTheLastRecordNeverRefusesARun)
{
    QData table;
    // The value after the last record, 100000000000 here and -1 in the second run, is never
    // appended, so it is not range-checked.
    AppendIDRun(table, "99999999999", 1, 1);
    AppendIDRun(table, "00000000000", -1, 1);
    EXPECT_EQ(table.recordCount(), 2u);
}

struct RefusedRunCase {
    std::string_view beginning;
    std::int32_t increment;
    std::int32_t count;
    std::string_view message;
};

TEST(AppendIDRun, RunsLeavingTheIdRangeAreRefusedBeforeAnythingIsAppended)
{
    // The message names the first ID out of range: 99999999990 stepping by 7 gives 99999999997,
    // then 100000000004. INT_MAX steps first pass the top at 47 × 2147483647 = 100931731409, a
    // value needing more than 32 bits.
    const RefusedRunCase cases[] = {
        {"99999999998", 1, 3,
         "This run would reach the ID 100000000000, above the highest ID 99999999999. "
         "Nothing was added."},
        {"99999999990", 7, 5,
         "This run would reach the ID 100000000004, above the highest ID 99999999999. "
         "Nothing was added."},
        {"00000000002", -1, 4, "This run would reach the ID -1, below the lowest ID 0. Nothing was added."},
        {"0", INT_MIN, 2, "This run would reach the ID -2147483648, below the lowest ID 0. Nothing was added."},
        {"0", INT_MAX, INT_MAX,
         "This run would reach the ID 100931731409, above the highest ID 99999999999. "
         "Nothing was added."},
    };
    for (const auto& c : cases) {
        QData table;
        // A pending record set up first shows that a refused run leaves it, and its ID, untouched.
        table.append();
        table.setField(Field::ID, "kept");
        try {
            AppendIDRun(table, c.beginning, c.increment, c.count);
            ADD_FAILURE() << "accepted " << c.beginning;
        } catch (const ERangeError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(table.recordCount(), 1u);
        EXPECT_EQ(table.field(Field::ID), "kept");
        EXPECT_EQ(table.state(), DataSetState::Insert) << "the pending record was not touched";
    }
}
