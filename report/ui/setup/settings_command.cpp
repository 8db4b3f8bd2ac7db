/*
 * Reads report properties into name-value pairs, and turns an edited set of pairs back into one
 * undoable macro that holds a property change only for each value that differs.
 */
#include "settings_command.h"

#include "report/model/report_definition.h"

namespace kestrova::report::ui {

ReportSettings currentSettings(const TppReport& report, const std::vector<std::string>& propertyNames)
{
    ReportSettings settings;
    for (const std::string& name : propertyNames)
        settings.emplace_back(name, report.propertyValue(name));
    return settings;
}

std::unique_ptr<EditCommand> settingsCommand(std::string text, const TppReport& report, const ReportSettings& settings)
{
    std::vector<std::unique_ptr<EditCommand>> changes;
    for (const auto& [name, value] : settings)
        if (report.propertyValue(name) != value)
            changes.push_back(std::make_unique<SetPropertyCommand>("", name, value));
    // Null when every value already matches, so callers get no empty macro to push.
    if (changes.empty())
        return nullptr;
    return std::make_unique<MacroCommand>(std::move(text), std::move(changes));
}

} // namespace kestrova::report::ui
