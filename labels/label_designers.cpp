#include "label_designers.h"

#include "common/text.h"

#include <filesystem>

namespace kestrova::labels {

namespace {

// A directory at the path (an empty template name gives the executable's directory itself) is no template.
bool templateFileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

LabelDesigners::LabelDesigners(LabelReports& reports, QData& data, LabelDesignerServices& services, IniFile& configIni)
    : reports_(reports), data_(data), services_(services), configIni_(configIni)
{
}

void LabelDesigners::btnModifyFormAClick()
{
    modify(reports_.AReport, reports_.TemplateFileName, &LabelDesigners::ppDesigner1CloseQuery);
}

void LabelDesigners::btnModifyFormBClick()
{
    modify(reports_.BReport, reports_.BarcodeTemplateFileName, &LabelDesigners::ppDesigner2CloseQuery);
}

// CanClose is left as passed: once the layout is saved and its name recorded, the designer closes.
void LabelDesigners::ppDesigner1CloseQuery(bool&)
{
    closeQuery(reports_.AReport, "TemplateFile");
}

void LabelDesigners::ppDesigner2CloseQuery(bool&)
{
    closeQuery(reports_.BReport, "BarcodeTemplateFile");
}

void LabelDesigners::modify(LabelLayout& layout, const std::string& templateName,
                            void (LabelDesigners::*closeQuery)(bool&))
{
    const std::string path = reports_.templatePath(templateName);
    if (templateFileExists(path)) {
        layout.Template.setFileName(path);
        layout.Template.LoadFromFile();
    }
    data_.PostPendingEdit();
    services_.showDesigner(layout, reports_.pipeline(),
                           [this, closeQuery](bool& CanClose) { (this->*closeQuery)(CanClose); });
}

void LabelDesigners::closeQuery(LabelLayout& layout, std::string_view key)
{
    if (services_.confirm(QStringLiteral("ต้องการบันทึกข้อมูล ก่อนปิดหรือไม่")))
        layout.Template.Save();
    configIni_.writeString("default", key, ExtractFileName(layout.Template.fileName()));
}

} // namespace kestrova::labels
