#pragma once

#include "labels/qdata_record_source.h"
#include "report/pipeline/db_pipeline.h"

namespace kestrova::report_test {

struct SlideRecords {
    labels::QDataRecordSource slideRecords;
};

// The pipeline over the slide table, as the window prints it: the table's records through the labels' record
// source, which this object owns.
class SlidePipeline : private SlideRecords, public report::TppDBPipeline {
public:
    explicit SlidePipeline(const QData& table)
        : SlideRecords{labels::QDataRecordSource(table)}, TppDBPipeline(slideRecords)
    {
    }
};

} // namespace kestrova::report_test
