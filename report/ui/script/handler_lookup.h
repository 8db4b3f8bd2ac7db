#pragma once

#include <QString>

#include <optional>

namespace kestrova::report::ui {

// Where a script declares a procedure or function of that name (matched without regard to case): the
// 0-based line of its heading, or nothing. Comments are not told apart, which is good enough to navigate.
std::optional<int> findRoutineLine(const QString& script, const QString& name);

// The line an editor puts the cursor on to edit a routine's body: the one after the routine's "begin", or
// the heading's line when no "begin" follows.
int routineBodyLine(const QString& script, int headingLine);

} // namespace kestrova::report::ui
