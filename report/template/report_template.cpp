#include "report_template.h"

#include "common/files.h"

#include <filesystem>

namespace kestrova::report {

void TppReportTemplate::LoadFromFile()
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName_, error))
        throw ETemplateLoadError("File not found: " + fileName_);
    TppReport loaded = readTemplateText(readWholeFile(fileName_));
    loaded.previewFormSettings() = report_.previewFormSettings();
    loaded.setModalPreview(report_.modalPreview());
    report_ = std::move(loaded);
}

void TppReportTemplate::SaveToFile()
{
    if (fileName_.empty())
        throw EFCreateError(fileName_);
    if (isReadOnlyFile(fileName_))
        throw ETemplateSaveError("File is read-only.");
    const std::string text = writeTemplateText(report_);
    try {
        writeFileAtomically(fileName_, text);
    } catch (const EInOutError&) {
        throw EFCreateError(fileName_);
    }
}

} // namespace kestrova::report
