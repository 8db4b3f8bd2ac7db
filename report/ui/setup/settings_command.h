#pragma once

#include "report/commands/edit_command.h"
#include "report/model/property.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestrova::report {
class TppReport;
}

namespace kestrova::report::ui {

// Report settings by property name, as a settings dialog returns them ("PrinterSetup.MarginTop", ...).
using ReportSettings = std::vector<std::pair<std::string, PropertyValue>>;

// The report's current values of those properties.
ReportSettings currentSettings(const TppReport& report, const std::vector<std::string>& propertyNames);

// One undoable step named `text` that sets every property whose value differs from the report's; nothing
// when none differs.
std::unique_ptr<EditCommand> settingsCommand(std::string text, const TppReport& report, const ReportSettings& settings);

} // namespace kestrova::report::ui
