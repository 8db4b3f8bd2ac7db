#pragma once

#include "designer_services.h"
#include "label_reports.h"

#include "common/ini_file.h"

#include <string_view>

namespace kestrova::labels {

// The modify commands of the two label layouts and their designers' close queries. Each command loads the
// layout from its file when the file exists, stores a pending record and opens the designer; closing it
// offers to save the layout and records the layout's file name in config.ini at once.
class LabelDesigners {
public:
    // Everything given outlives this object; `configIni` is the window's settings object over config.ini.
    LabelDesigners(LabelReports& reports, QData& data, LabelDesignerServices& services, IniFile& configIni);

    // The slide label layout (AReport, designer ppDesigner1) and the barcode label layout (BReport, ppDesigner2).
    // A missing file loads nothing and shows no message: the designer shows the definition the report holds.
    // A file that is not a template raises "Invalid Template Format" and opens no designer.
    void btnModifyFormAClick();
    void btnModifyFormBClick();

    // Asks "ต้องการบันทึกข้อมูล ก่อนปิดหรือไม่"; Yes saves the layout to its template's FileName. Then, after
    // Yes or No, the name part of FileName goes into config.ini, section "default", under TemplateFile or
    // BarcodeTemplateFile. A failed save ("File is read-only.", "Cannot create file ...") raises before
    // config.ini is written; a failed write raises "Unable to write to <path>". CanClose is left as passed.
    void ppDesigner1CloseQuery(bool& CanClose);
    void ppDesigner2CloseQuery(bool& CanClose);

private:
    void modify(LabelLayout& layout, const std::string& templateName, void (LabelDesigners::*closeQuery)(bool&));
    void closeQuery(LabelLayout& layout, std::string_view key);

    LabelReports& reports_;
    QData& data_;
    LabelDesignerServices& services_;
    IniFile& configIni_;
};

} // namespace kestrova::labels
