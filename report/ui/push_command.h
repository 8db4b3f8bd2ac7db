#pragma once

#include "report/commands/edit_command.h"

#include <functional>
#include <memory>

namespace kestrova::report::ui {

// How a widget changes the layout: it hands one command to the designer, which runs it on the model, records
// it for undo and tells every view what changed. A command that raises changes nothing and is not recorded.
using PushCommand = std::function<void(std::unique_ptr<EditCommand>)>;

} // namespace kestrova::report::ui
