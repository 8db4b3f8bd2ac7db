#pragma once

#include "label_services.h"
#include "qdata_record_source.h"

#include "report/pipeline/db_pipeline.h"
#include "report/template/report_template.h"

#include <optional>
#include <string>

namespace kestrova::labels {

// One label layout: the report object, whose definition lives between commands, and its template, which
// loads that definition from the layout's file.
struct LabelLayout {
    report::TppReport Report;
    report::TppReportTemplate Template{Report};
};

// The two label layouts of the main window, the slide labels (AReport) and the barcode labels (BReport), with
// the data pipeline ppData ("Data") that feeds them the slide table, and their print commands. It lives as
// long as the window and is neither copied nor moved.
class LabelReports {
public:
    // `executableDirectory` ends with the path separator; the template names are those read from config.ini
    // at start and stay fixed until the next start.
    LabelReports(QData& data, LabelServices& services, std::string executableDirectory, std::string templateFileName,
                 std::string barcodeTemplateFileName);
    LabelReports(const LabelReports&) = delete;
    LabelReports& operator=(const LabelReports&) = delete;

    const std::string TemplateFileName;
    const std::string BarcodeTemplateFileName;

    LabelLayout AReport;
    LabelLayout BReport;

    // The slide labels, then the barcode labels (at 100 percent), in the print preview over the whole list:
    // a pending record is stored first and the layout is loaded from its file on every print, so nothing of
    // an earlier load or of unsaved designer changes survives. A missing file raises "File not found: <path>",
    // a file that is not a template "Invalid Template Format"; the layout then keeps its previous definition
    // and nothing is shown.
    void btnPrintClick();
    void btnPrintBarcodeClick();

    // The executable's directory followed by the name, used unchanged (a name may reach into a subdirectory).
    std::string templatePath(const std::string& templateName) const;

    const report::TppDBPipeline& pipeline() const { return ppData_; }

private:
    // The print steps; the barcode layout always opens at 100 percent, the slide layout at the zoom it has.
    void printThroughPreview(LabelLayout& layout, const std::string& templateName,
                             std::optional<report::ZoomSetting> zoom = std::nullopt);

    QData& data_;
    LabelServices& services_;
    std::string executableDirectory_;
    QDataRecordSource records_;
    report::TppDBPipeline ppData_;
};

} // namespace kestrova::labels
