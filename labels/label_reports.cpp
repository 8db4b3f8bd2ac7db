#include "label_reports.h"

#include "report/render/page_generator.h"

namespace kestrova::labels {

LabelReports::LabelReports(QData& data, LabelServices& services, std::string executableDirectory,
                           std::string templateFileName, std::string barcodeTemplateFileName)
    : TemplateFileName(std::move(templateFileName)), BarcodeTemplateFileName(std::move(barcodeTemplateFileName)),
      data_(data), services_(services), executableDirectory_(std::move(executableDirectory)), records_(data),
      ppData_(records_)
{
}

std::string LabelReports::templatePath(const std::string& templateName) const
{
    return executableDirectory_ + templateName;
}

void LabelReports::btnPrintClick()
{
    printThroughPreview(AReport, TemplateFileName);
}

void LabelReports::btnPrintBarcodeClick()
{
    printThroughPreview(BReport, BarcodeTemplateFileName, report::ZoomSetting::zs100Percent);
}

void LabelReports::printThroughPreview(LabelLayout& layout, const std::string& templateName,
                                       std::optional<report::ZoomSetting> zoom)
{
    // A record being typed is stored first, so that it prints as shown.
    data_.PostPendingEdit();
    layout.Template.setFileName(templatePath(templateName));
    layout.Template.LoadFromFile();
    if (zoom)
        layout.Report.previewFormSettings().zoomSetting = *zoom;
    // Whatever device the file stored, the print goes to the preview; paper and files are chosen there.
    layout.Report.setDeviceType("Screen");
    report::PageGenerator pages(layout.Report, ppData_);
    services_.showPrintPreview(layout.Report, pages, layout.Template.fileName());
}

} // namespace kestrova::labels
