/*
 * Moves a report definition between the file named by fileName_ and the report this template
 * refers to.
 */
#include "report_template.h"

#include "common/files.h"

#include <filesystem>

namespace kestrova::report {

void TppReportTemplate::LoadFromFile()
{
    std::error_code error;
    // The error code keeps status from throwing; a path that does not exist is neither a
    // directory, other nor regular, so it reaches the plain message.
    const std::filesystem::file_status status = std::filesystem::status(fileName_, error);
    // "File not found" alone would send the operator looking for a file that is there: say what is there instead.
    if (std::filesystem::is_directory(status))
        throw ETemplateLoadError("File not found: " + fileName_ + " (it is a directory)");
    if (std::filesystem::is_other(status))
        throw ETemplateLoadError("File not found: " + fileName_ + " (it is not a regular file)");
    if (!std::filesystem::is_regular_file(status))
        throw ETemplateLoadError("File not found: " + fileName_);
    // The file is parsed into a separate report, which is moved over report_ only once it is
    // complete. The preview settings are carried over from the current report first.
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
