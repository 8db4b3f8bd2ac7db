// Opens the designer on a layout file over a small generated slide list, for looking at it and driving it
// under Xvfb: show_designer LAYOUT [RECORDS]. Not a test: the end-to-end runs start it themselves.
#include "labels/qdata_record_source.h"
#include "report/pipeline/db_pipeline.h"
#include "report/report.h"
#include "report/ui/designer/designer.h"
#include "slides/id_run.h"
#include "slides/qdata.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: show_designer LAYOUT [RECORDS]\n";
        return 2;
    }
    kestrova::QData table;
    kestrova::AppendIDRun(table, "66000120", 1, argc > 2 ? std::atoi(argv[2]) : 14);
    table.PostPendingEdit();
    const char* names[] = {"\xCA\xC1\xAA\xD2\xC2 \xE3\xA8\xB4\xD5", "Anna Berg", "\xC1\xD2\xB9\xD0 \xB4\xD5"};
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        table.moveTo(row);
        table.edit();
        table.setField(kestrova::Field::NAME1, names[row % 3]);
        table.setField(kestrova::Field::HN, "HN" + std::to_string(4100 + row));
        table.setField(kestrova::Field::SPECIMENNO, "S66-" + std::to_string(120 + row));
        table.post();
    }
    const kestrova::labels::QDataRecordSource records(table);
    kestrova::report::TppReport report;
    kestrova::report::TppReportTemplate layoutTemplate(report);
    layoutTemplate.setFileName(argv[1]);
    layoutTemplate.LoadFromFile();
    kestrova::report::TppDBPipeline pipeline(records);
    kestrova::report::ui::showDesigner(report, layoutTemplate, &pipeline);
    return 0;
}
