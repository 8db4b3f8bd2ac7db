#include "report/report.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

using namespace kestrova;
using report::TppDBPipeline;

namespace {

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

} // namespace

TEST(TppDBPipeline, OffersTheTenFieldsByNameInTableOrder)
{
    const QData data;
    const TppDBPipeline pipeline(data);
    EXPECT_EQ(pipeline.name(), "ppData");
    EXPECT_EQ(pipeline.userName(), "Data");
    EXPECT_EQ(pipeline.rangeBegin(), report::RangeBegin::rbFirstRecord);
    EXPECT_EQ(pipeline.rangeEnd(), report::RangeEnd::reLastRecord);
    EXPECT_EQ(pipeline.moveBy(), 1u);
    EXPECT_TRUE(pipeline.skipWhenNoRecords());
    EXPECT_TRUE(pipeline.autoCreateFields());

    const char* names[] = {"ID1", "ID2", "NAME1", "NAME2", "ID", "CRC", "REFNO", "SPECIMENNO", "SPECIMEN", "HN"};
    ASSERT_EQ(pipeline.fieldCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pipeline.fieldName(i), names[i]);
        EXPECT_EQ(pipeline.findField(names[i]), static_cast<int>(i)) << names[i];
    }
    EXPECT_EQ(pipeline.fieldByName("specimenNo"), Field::SPECIMENNO);
    EXPECT_FALSE(pipeline.findField("IDX"));
    EXPECT_EQ(pipeline.recordCount(), 0u);
}

TEST(TppDBPipeline, VisitsEveryRecordFromFirstToLastByIndex)
{
    const QData data = tableOf({"00000000001", "00000000002", "00000000003"});
    TppDBPipeline pipeline(data);
    ASSERT_EQ(pipeline.recordCount(), 3u);
    EXPECT_EQ(pipeline.fieldText(2, Field::ID), "00000000003");
    EXPECT_EQ(pipeline.fieldText(0, Field::CRC), "082");
    EXPECT_EQ(pipeline.fieldText(0, Field::ID1), "0000000");
    EXPECT_EQ(pipeline.fieldText(0, Field::ID2), "0001082");

    pipeline.setMoveBy(2);
    EXPECT_EQ(pipeline.recordCount(), 2u);
    EXPECT_EQ(pipeline.rowOf(1), 2u);
}

TEST(TppDBPipeline, JoinsTheFieldsOfADataField)
{
    const QData data = tableOf({"00000000001"});
    const TppDBPipeline pipeline(data);
    const auto idAndCrc = pipeline.resolveDataField("ID+crc");
    ASSERT_TRUE(idAndCrc);
    EXPECT_EQ(pipeline.fieldText(0, *idAndCrc), "00000000001082");
    EXPECT_EQ(pipeline.resolveDataField("HN"), report::FieldList{Field::HN});
    for (const char* bad : {"", "ID+", "+ID", "ID+XYZ", "ID CRC"})
        EXPECT_FALSE(pipeline.resolveDataField(bad)) << bad;
}

TEST(TppDBPipeline, GivesScriptsTheCurrentRecordsFields)
{
    const QData data = tableOf({"00000000001", "00000000002"});
    TppDBPipeline pipeline(data);
    const int id = *pipeline.findField("id");
    EXPECT_EQ(pipeline.fieldValue(id), script::Value("")) << "no current record yet";
    pipeline.setCurrentRecord(1);
    EXPECT_EQ(pipeline.fieldValue(id), script::Value("00000000002"));
    EXPECT_EQ(pipeline.fieldValue(*pipeline.findField("NAME1")), script::Value("name of 00000000002"));
}
