#pragma once

#include "edit_command.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {

class TppReport;

// The designer's undo history over one report, and the one way its views learn about changes: after every
// push, undo and redo the observers hear what changed. Consecutive edits that continue each other (see
// EditCommand::mergeWith) become one step until closeMerging() is called; the saved state is never merged
// into, so that it stays reachable. Loading a template replaces the whole definition: call reset() then.
class UndoStack {
public:
    explicit UndoStack(TppReport& report) : report_(report) {}
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    TppReport& report() { return report_; }
    const TppReport& report() const { return report_; }

    // Runs the command and records it (or merges it into the last step), dropping everything that could have
    // been redone. A command that raises is not recorded and nothing is told.
    void push(std::unique_ptr<EditCommand> command);
    // The next push starts a step of its own (a drag has ended, the selection changed, an editor was left).
    void closeMerging() { mergeOpen_ = false; }

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < commands_.size(); }
    // Do nothing when there is nothing to undo or redo.
    void undo();
    void redo();
    // The text of the command undo or redo would run; empty when there is none.
    std::string undoText() const;
    std::string redoText() const;

    // Forgets the history and tells the observers that everything changed.
    void reset();
    void clear();
    // Clean: the report is as it was when setClean was last called (when it was saved).
    bool isClean() const { return cleanIndex_ == index_; }
    void setClean();

    void addObserver(ModelObserver* observer);
    void removeObserver(ModelObserver* observer);

private:
    void notify(const ModelChange& change);

    TppReport& report_;
    std::vector<std::unique_ptr<EditCommand>> commands_;
    std::size_t index_ = 0; // commands before it are done
    std::optional<std::size_t> cleanIndex_ = 0;
    bool mergeOpen_ = false;
    std::vector<ModelObserver*> observers_;
};

} // namespace kestrova::report
