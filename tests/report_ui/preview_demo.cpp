// Shows the preview of a shipped layout over a generated list, for looking at it on a desktop:
//   preview_demo LAYOUT.rtm COUNT [whole|100] [SEARCH]
// Printing to file is allowed. Every seventh record gets a Thai first name; SEARCH is typed into the search box and
// looked for.

#include "labels/qdata_record_source.h"
#include "report/render/page_generator.h"
#include "report/template/report_template.h"
#include "report/ui/preview/print_preview_dialog.h"
#include "report/ui/print/preview_services.h"
#include "slides/slides.h"

#include "common/cp874.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <string>

using namespace kestrova;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    report::TppReport layout;
    report::TppReportTemplate layoutTemplate(layout);
    layoutTemplate.setFileName(arguments[1].toStdString());
    layoutTemplate.LoadFromFile();
    layout.setAllowPrintToFile(true);
    if (arguments.size() > 3 && arguments[3] == QStringLiteral("100"))
        layout.previewFormSettings().zoomSetting = report::ZoomSetting::zs100Percent;

    QData table;
    AppendIDRun(table, "12345600000", 1, arguments[2].toInt());
    table.PostPendingEdit();
    const std::string names[] = {utf8ToCp874("สมชาย"), utf8ToCp874("วิภาวดี"), "SOMSAK", utf8ToCp874("นภัสสร")};
    for (std::size_t row = 0; row < table.recordCount(); row += 7) {
        table.moveTo(row);
        table.edit();
        table.setField(Field::NAME1, names[row / 7 % 4]);
        table.setField(Field::HN, "HN" + std::to_string(650000 + row));
        table.post();
    }
    labels::QDataRecordSource records(table);
    report::TppDBPipeline pipeline(records);
    report::PageGenerator pages(layout, pipeline);
    report::ui::QtPreviewServices services;
    report::ui::PrintPreviewDialog preview(nullptr, layout, pages, services, 48u << 20);
    preview.setWindowState(Qt::WindowMaximized);
    if (arguments.size() > 4)
        QTimer::singleShot(500, &preview, [&] {
            auto* box = preview.findChild<QLineEdit*>(QStringLiteral("searchBox"));
            box->setText(arguments[4]);
            emit box->returnPressed();
        });
    preview.exec();
    return 0;
}
