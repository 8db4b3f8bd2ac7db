#pragma once

#include "report/model/report_definition.h"
#include "template_errors.h"

#include <string>
#include <string_view>

namespace kestrova::report {

// Where a template is saved; templates are always files.
enum class TemplateSaveTo { stFile };

// Unused settings of a template kept in a database, recorded for the designer.
struct TemplateDatabaseSettings {
    std::string name = "standard";
    std::string nameField = "NAME";
    std::string templateField = "TEMPLATE";
};

// The template of a report: loads its definition from a file and saves it there. The template's own settings
// (FileName, SaveTo, DatabaseSettings) belong to it, not to the file, so loading never changes them.
class TppReportTemplate {
public:
    explicit TppReportTemplate(TppReport& report) : report_(report) {}

    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string path) { fileName_ = std::move(path); }
    TemplateSaveTo saveTo() const { return saveTo_; }
    void setSaveTo(TemplateSaveTo target) { saveTo_ = target; }
    TemplateDatabaseSettings& databaseSettings() { return databaseSettings_; }

    // Replaces the report's definition with the file's. The report keeps its preview settings
    // (PreviewFormSettings) and ModalPreview; everything else comes from the file. A missing file raises
    // ETemplateLoadError "File not found: <path>", a file that is not a template EInvalidTemplateError; after
    // any failure the report is as it was.
    void LoadFromFile();
    // Writes the definition to FileName atomically (a temporary file renamed over it). A read-only file
    // raises ETemplateSaveError "File is read-only."; an empty FileName or a file that cannot be created or
    // replaced raises EFCreateError "Cannot create file <path>".
    void SaveToFile();
    // Saves to the save target: with stFile, SaveToFile.
    void Save();

private:
    TppReport& report_;
    std::string fileName_;
    TemplateSaveTo saveTo_ = TemplateSaveTo::stFile;
    TemplateDatabaseSettings databaseSettings_;
};

// The template file text of a definition: UTF-8 JSON, two-space indent, keys in the order the properties are
// described, settings at their defaults left out. The same definition always gives the same bytes.
std::string writeTemplateText(const TppReport& report);
// The definition in a template file text; raises EInvalidTemplateError when it is not one.
TppReport readTemplateText(std::string_view text);

} // namespace kestrova::report
