#include "undo_stack.h"

namespace kestrova::report {

void UndoStack::push(std::unique_ptr<EditCommand> command)
{
    command->redo(report_);
    commands_.resize(index_);
    if (cleanIndex_ && *cleanIndex_ > index_)
        cleanIndex_.reset();
    commands_.push_back(std::move(command));
    ++index_;
}

void UndoStack::undo()
{
    if (!canUndo())
        return;
    commands_[index_ - 1]->undo(report_);
    --index_;
}

void UndoStack::redo()
{
    if (!canRedo())
        return;
    commands_[index_]->redo(report_);
    ++index_;
}

std::string UndoStack::undoText() const
{
    return canUndo() ? commands_[index_ - 1]->text() : std::string();
}

std::string UndoStack::redoText() const
{
    return canRedo() ? commands_[index_]->text() : std::string();
}

void UndoStack::clear()
{
    commands_.clear();
    index_ = 0;
    cleanIndex_ = 0;
}

} // namespace kestrova::report
