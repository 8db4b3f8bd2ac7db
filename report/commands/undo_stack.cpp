/*
 * Runs commands, keeps the history and tells observers what changed. index_ splits done from
 * redoable commands. cleanIndex_ marks the saved point and can be lost. mergeOpen_ lets a push
 * join the previous step.
 */
#include "undo_stack.h"

#include <algorithm>

namespace kestrova::report {

void UndoStack::push(std::unique_ptr<EditCommand> command)
{
    // redo runs first. If it raises, nothing is recorded and no observer is told.
    command->redo(report_);
    // The change is read before the command is moved or, if merged, destroyed at the end of this
    // call.
    const ModelChange change = command->change();
    // A push merges only while merging is open, with a last step done and nothing to redo. That
    // last step must also not be the saved point.
    const bool merged = mergeOpen_ && index_ > 0 && index_ == commands_.size() && cleanIndex_ != index_ &&
                        commands_[index_ - 1]->mergeWith(*command);
    if (!merged) {
        commands_.resize(index_);
        // Dropping the redo tail can drop the saved point. With index 3 and clean 4, the report
        // can no longer return to the saved state, so isClean stays false until setClean.
        if (cleanIndex_ && *cleanIndex_ > index_)
            cleanIndex_.reset();
        commands_.push_back(std::move(command));
        ++index_;
    }
    mergeOpen_ = true;
    notify(change);
}

void UndoStack::undo()
{
    mergeOpen_ = false;
    if (!canUndo())
        return;
    EditCommand& command = *commands_[index_ - 1];
    command.undo(report_);
    --index_;
    // Observers get the inverted change, in which names are as they are after the undo.
    notify(command.change().inverted());
}

void UndoStack::redo()
{
    mergeOpen_ = false;
    if (!canRedo())
        return;
    EditCommand& command = *commands_[index_];
    command.redo(report_);
    ++index_;
    notify(command.change());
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
    // An empty history counts as clean. clear tells no observer, unlike reset.
    cleanIndex_ = 0;
    mergeOpen_ = false;
}

void UndoStack::reset()
{
    clear();
    ModelChange change;
    change.everything = true;
    notify(change);
}

void UndoStack::setClean()
{
    cleanIndex_ = index_;
    mergeOpen_ = false;
}

void UndoStack::addObserver(ModelObserver* observer)
{
    observers_.push_back(observer);
}

void UndoStack::removeObserver(ModelObserver* observer)
{
    std::erase(observers_, observer);
}

void UndoStack::notify(const ModelChange& change)
{
    // An observer may remove itself while it is told.
    const std::vector<ModelObserver*> observers = observers_;
    // An observer removed by an earlier one during this loop is skipped.
    for (ModelObserver* observer : observers)
        if (std::ranges::find(observers_, observer) != observers_.end())
            observer->modelChanged(change);
}

} // namespace kestrova::report
