// Opens the designer on a layout file over a small generated slide list, for looking at it and driving it
// under Xvfb: show_designer LAYOUT [RECORDS]. Not a test: the end-to-end runs start it themselves.
#include "report/pipeline/record_source.h"
#include "report/report.h"
#include "report/ui/designer/designer.h"
#include "slides/id_run.h"
#include "slides/qdata.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

// The slide table as the designer reads it.
class TableRecords final : public kestrova::report::RecordSource {
public:
    explicit TableRecords(const kestrova::QData& table) : table_(table) {}
    std::size_t fieldCount() const override { return kestrova::fieldCount; }
    std::string_view fieldName(std::size_t field) const override { return kestrova::fieldInfos[field].name; }
    std::size_t recordCount() const override { return table_.recordCount(); }
    std::string_view fieldText(std::size_t record, std::size_t field) const override
    {
        return table_.record(record).get(static_cast<kestrova::Field>(field));
    }

private:
    const kestrova::QData& table_;
};

} // namespace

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
    TableRecords records(table);
    kestrova::report::TppReport report;
    kestrova::report::TppReportTemplate layoutTemplate(report);
    layoutTemplate.setFileName(argv[1]);
    layoutTemplate.LoadFromFile();
    kestrova::report::ui::showDesigner(report, layoutTemplate, &records);
    return 0;
}
