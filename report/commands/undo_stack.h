#pragma once

#include "edit_command.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {

class TppReport;

// The designer's undo history over one report. Loading a template replaces the whole definition, so the
// history must be cleared then.
class UndoStack {
public:
    explicit UndoStack(TppReport& report) : report_(report) {}

    // Runs the command and records it, dropping everything that could have been redone. A command that
    // raises is not recorded.
    void push(std::unique_ptr<EditCommand> command);

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < commands_.size(); }
    // Do nothing when there is nothing to undo or redo.
    void undo();
    void redo();
    // The text of the command undo or redo would run; empty when there is none.
    std::string undoText() const;
    std::string redoText() const;

    void clear();
    // Clean: the report is as it was when setClean was last called (when it was saved).
    bool isClean() const { return cleanIndex_ == index_; }
    void setClean() { cleanIndex_ = index_; }

private:
    TppReport& report_;
    std::vector<std::unique_ptr<EditCommand>> commands_;
    std::size_t index_ = 0; // commands before it are done
    std::optional<std::size_t> cleanIndex_ = 0;
};

} // namespace kestrova::report
