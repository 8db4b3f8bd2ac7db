/*
 * Checks TppDBPipeline, which reads records for a report, first over the slide table through
 * SlidePipeline and then over any RecordSource. The tests cover its default settings and field
 * names, and field lookup that ignores case. They also cover field text by record index, data
 * fields joined with '+', and the values scripts read from the current record. Finally they check
 * how range begin, range end, a count and MoveBy choose the rows visited, as rowOf maps each
 * visited record back to its row.
 */
#include "slide_pipeline.h"

#include "report/report.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

using namespace kestrova;
using report::TppDBPipeline;
using report_test::SlidePipeline;

namespace {

// Builds one row per ID, each also given a NAME1 of the form "name of <ID>", and posts the pending
// edit once all rows are set.
QData tableOf(std::initializer_list<const char*> ids)
{
    QData data;
    for (const char* id : ids) {
        data.append();
        data.setField(Field::ID, id);
        data.setField(Field::NAME1, std::string("name of ") + id);
    }
    data.PostPendingEdit();
    return data;
}

// The tests expect the slide pipeline's fields in the order of the Field enumerators, so an
// enumerator's value serves as its field index.
std::size_t fieldIndex(Field field)
{
    return static_cast<std::size_t>(field);
}

// Records that are not slides, as the designer's sample data will be: the pipeline knows only the source.
class SampleRecords : public report::RecordSource {
public:
    std::size_t fieldCount() const override { return 2; }
    std::string_view fieldName(std::size_t field) const override { return field == 0 ? "Code" : "Amount"; }
    std::size_t recordCount() const override { return rows_.size(); }
    std::string_view fieldText(std::size_t record, std::size_t field) const override { return rows_[record][field]; }
    std::optional<std::size_t> currentRecord() const override { return current; }

    // Public so that a test can choose the current record; while it is empty, currentRecord
    // reports none.
    std::optional<std::size_t> current;

private:
    // Four rows of two fields each, Code then Amount, matching field indexes 0 and 1 in fieldName.
    std::vector<std::array<std::string, 2>> rows_ = {{"A1", "10.5"}, {"B2", "7"}, {"C3", "0"}, {"D4", "12"}};
};

} // namespace

TEST(TppDBPipeline, OffersTheTenFieldsByNameInTableOrder)
{
    const QData data;
    const SlidePipeline pipeline(data);
    EXPECT_EQ(pipeline.name(), "ppData");
    EXPECT_EQ(pipeline.userName(), "Data");
    EXPECT_EQ(pipeline.rangeBegin(), report::RangeBegin::rbFirstRecord);
    EXPECT_EQ(pipeline.rangeEnd(), report::RangeEnd::reLastRecord);
    EXPECT_EQ(pipeline.moveBy(), 1u);
    EXPECT_TRUE(pipeline.skipWhenNoRecords());
    EXPECT_TRUE(pipeline.autoCreateFields());

    // The slide table's ten fields in table order. findField must return each name's position, and
    // fieldByName must ignore case, as "specimenNo" shows.
    const char* names[] = {"ID1", "ID2", "NAME1", "NAME2", "ID", "CRC", "REFNO", "SPECIMENNO", "SPECIMEN", "HN"};
    ASSERT_EQ(pipeline.fieldCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pipeline.fieldName(i), names[i]);
        EXPECT_EQ(pipeline.findField(names[i]), static_cast<int>(i)) << names[i];
    }
    EXPECT_EQ(pipeline.fieldByName("specimenNo"), fieldIndex(Field::SPECIMENNO));
    EXPECT_FALSE(pipeline.findField("IDX"));
    EXPECT_EQ(pipeline.recordCount(), 0u);
}

TEST(TppDBPipeline, VisitsEveryRecordFromFirstToLastByIndex)
{
    const QData data = tableOf({"00000000001", "00000000002", "00000000003"});
    SlidePipeline pipeline(data);
    ASSERT_EQ(pipeline.recordCount(), 3u);
    EXPECT_EQ(pipeline.fieldText(2, fieldIndex(Field::ID)), "00000000003");
    // ID1 and ID2 split the 11-character ID with the CRC text appended: ID1 holds its first seven
    // characters, and ID2 holds the remaining four followed by the CRC.
    EXPECT_EQ(pipeline.fieldText(0, fieldIndex(Field::CRC)), "082");
    EXPECT_EQ(pipeline.fieldText(0, fieldIndex(Field::ID1)), "0000000");
    EXPECT_EQ(pipeline.fieldText(0, fieldIndex(Field::ID2)), "0001082");

    // With MoveBy 2, only rows 0 and 2 of the three are visited, so the count drops to 2 and the
    // second visited record is row 2.
    pipeline.setMoveBy(2);
    EXPECT_EQ(pipeline.recordCount(), 2u);
    EXPECT_EQ(pipeline.rowOf(1), 2u);
}

TEST(TppDBPipeline, JoinsTheFieldsOfADataField)
{
    const QData data = tableOf({"00000000001"});
    const SlidePipeline pipeline(data);
    const auto idAndCrc = pipeline.resolveDataField("ID+crc");
    ASSERT_TRUE(idAndCrc);
    EXPECT_EQ(pipeline.fieldText(0, *idAndCrc), "00000000001082");
    EXPECT_EQ(pipeline.resolveDataField("HN"), report::FieldList{fieldIndex(Field::HN)});
    // Each of these is refused: an empty name, an empty part before or after '+', an unknown
    // field, and two names separated by a space instead of '+'.
    for (const char* bad : {"", "ID+", "+ID", "ID+XYZ", "ID CRC"})
        EXPECT_FALSE(pipeline.resolveDataField(bad)) << bad;
}

TEST(TppDBPipeline, GivesScriptsTheCurrentRecordsFields)
{
    const QData data = tableOf({"00000000001", "00000000002"});
    SlidePipeline pipeline(data);
    const int id = *pipeline.findField("id");
    // Before setCurrentRecord there is no current record, and a field reads as an empty string
    // rather than raising an error.
    EXPECT_EQ(pipeline.fieldValue(id), script::Value("")) << "no current record yet";
    pipeline.setCurrentRecord(1);
    EXPECT_EQ(pipeline.fieldValue(id), script::Value("00000000002"));
    EXPECT_EQ(pipeline.fieldValue(*pipeline.findField("NAME1")), script::Value("name of 00000000002"));
}

TEST(TppDBPipeline, ReadsAnyRecordSourceWithItsOwnFields)
{
    SampleRecords records;
    TppDBPipeline pipeline(records);
    ASSERT_EQ(pipeline.fieldCount(), 2u);
    EXPECT_EQ(pipeline.fieldName(1), "Amount");
    EXPECT_FALSE(pipeline.fieldByName("ID")) << "the slide fields belong to the slide table only";
    const auto both = pipeline.resolveDataField("code+AMOUNT");
    ASSERT_TRUE(both);
    // Record 3 is D4 and 12, and the names matched regardless of case, so the joined text is D412.
    EXPECT_EQ(pipeline.fieldText(3, *both), "D412");
    pipeline.setCurrentRecord(1);
    EXPECT_EQ(pipeline.fieldValue(*pipeline.findField("Code")), script::Value("B2"));
}

// Why each count is right: the range runs from the first record (or the source's current one) to the last
// (or the current one, or a count), taking every MoveBy-th.
TEST(TppDBPipeline, VisitsTheRangeAroundTheSourcesCurrentRecord)
{
    struct RangeCase {
        report::RangeBegin begin;
        report::RangeEnd end;
        std::size_t count, moveBy;
        std::optional<std::size_t> current;
        std::size_t visited, firstRow;
    };
    using enum report::RangeBegin;
    using enum report::RangeEnd;
    const RangeCase cases[] = {
        {rbFirstRecord, reLastRecord, 0, 1, std::nullopt, 4, 0},   // all four
        {rbCurrentRecord, reLastRecord, 0, 1, 2, 2, 2},            // rows 2 and 3
        {rbCurrentRecord, reLastRecord, 0, 1, std::nullopt, 4, 0}, // no current record: from the first
        {rbFirstRecord, reCurrentRecord, 0, 1, 1, 2, 0},           // rows 0 and 1
        {rbFirstRecord, reCount, 3, 1, std::nullopt, 3, 0},        // the first three
        {rbFirstRecord, reLastRecord, 0, 3, std::nullopt, 2, 0},   // rows 0 and 3
        {rbCurrentRecord, reCurrentRecord, 0, 1, 3, 1, 3},         // the current row alone
    };
    // Each case gets a fresh source, so its current record is set before the pipeline is built on
    // it.
    for (const RangeCase& c : cases) {
        SampleRecords records;
        records.current = c.current;
        TppDBPipeline pipeline(records);
        pipeline.setRangeBegin(c.begin);
        pipeline.setRangeEnd(c.end);
        pipeline.setRangeEndCount(c.count);
        pipeline.setMoveBy(c.moveBy);
        EXPECT_EQ(pipeline.recordCount(), c.visited) << "case " << (&c - cases);
        EXPECT_EQ(pipeline.rowOf(0), c.firstRow) << "case " << (&c - cases);
    }
}
