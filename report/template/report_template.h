#pragma once

#include "report/model/report_definition.h"
#include "template_errors.h"

#include <string>
#include <string_view>

namespace kestrova::report {

// The settings of a template kept in a database: part of a report's initial definition, though templates are
// always files here.
struct TemplateDatabaseSettings {
    std::string name = "standard";
    std::string nameField = "NAME";
    std::string templateField = "TEMPLATE";
};

// The template of a report: loads its definition from a file and saves it there. The template's own settings
// (FileName, DatabaseSettings) belong to it, not to the file, so loading never changes them. Templates are
// always saved to their file.
class TppReportTemplate {
public:
    explicit TppReportTemplate(TppReport& report) : report_(report) {}

    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string path) { fileName_ = std::move(path); }
    TemplateDatabaseSettings& databaseSettings() { return databaseSettings_; }

    // Replaces the report's definition with the file's. The report keeps its preview settings
    // (PreviewFormSettings) and ModalPreview; everything else comes from the file. A missing file raises
    // ETemplateLoadError "File not found: <path>" (followed by " (it is a directory)" or " (it is not a regular
    // file)" when something else is there), a file that is not a template EInvalidTemplateError; after any
    // failure the report is as it was.
    void LoadFromFile();
    // Writes the definition to FileName atomically (a temporary file renamed over it). A read-only file
    // raises ETemplateSaveError "File is read-only."; an empty FileName or a file that cannot be created or
    // replaced raises EFCreateError "Cannot create file <path>".
    void SaveToFile();
    // The designer's save: SaveToFile, since a template's save target is always its file.
    void Save() { SaveToFile(); }

private:
    TppReport& report_;
    std::string fileName_;
    TemplateDatabaseSettings databaseSettings_;
};

// The template file text of a definition: UTF-8 JSON, two-space indent, keys in the order the properties are
// described, settings at their defaults left out. The same definition always gives the same bytes.
std::string writeTemplateText(const TppReport& report);
// The definition in a template file text; raises EInvalidTemplateError when it is not one.
TppReport readTemplateText(std::string_view text);

} // namespace kestrova::report
