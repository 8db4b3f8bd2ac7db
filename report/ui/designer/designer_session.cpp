/*
 * Implements the shared session. It owns the UndoStack over the report and registers as its
 * observer, so each model change comes back through modelChanged, which corrects the selection and
 * passes the change on as Qt signals. Edits enter only through push, which lets errors propagate,
 * or tryPush, which turns them into errorRaised. The selection is kept as element names compared
 * ignoring case, and the record position and showData decide what field texts recordFields hands
 * out.
 */
#include "designer_session.h"

#include "common/cp874.h"
#include "common/text.h"
#include "report/model/report_definition.h"
#include "report/pipeline/record_source.h"

#include <algorithm>

namespace kestrova::report::ui {

DesignerSession::DesignerSession(TppReport& report, const RecordSource* records, QObject* parent)
    : QObject(parent), report_(report), undoStack_(report), records_(records)
{
    // Pairs with removeObserver in the destructor, so the stack is not left calling a destroyed
    // session.
    undoStack_.addObserver(this);
}

DesignerSession::~DesignerSession()
{
    undoStack_.removeObserver(this);
}

void DesignerSession::push(std::unique_ptr<EditCommand> command)
{
    undoStack_.push(std::move(command));
}

bool DesignerSession::tryPush(std::unique_ptr<EditCommand> command)
{
    try {
        undoStack_.push(std::move(command));
        return true;
    } catch (const std::exception& error) {
        // Exception text is cp874 and is converted to UTF-8 for Qt.
        emit errorRaised(QString::fromStdString(cp874ToUtf8(error.what())));
        return false;
    }
}

bool DesignerSession::isSelected(std::string_view name) const
{
    // Case is ignored, so "Text1" matches "TEXT1".
    return std::ranges::any_of(selection_, [name](const std::string& s) { return sameTextIgnoringCase(s, name); });
}

void DesignerSession::select(std::vector<std::string> names)
{
    // An identical list (same order, same case) emits nothing; the same names in another order
    // count as a change.
    if (names == selection_)
        return;
    selection_ = std::move(names);
    undoStack_.closeMerging();
    emit selectionChanged();
}

std::vector<ReportElement*> DesignerSession::selectedElements()
{
    std::vector<ReportElement*> elements;
    for (const std::string& name : selection_)
        if (ReportElement* element = report_.findElement(name))
            elements.push_back(element);
    return elements;
}

std::size_t DesignerSession::recordCount() const
{
    return records_ ? records_->recordCount() : 0;
}

void DesignerSession::setCurrentRecord(std::size_t index)
{
    // Clamped to the last record, or to 0 when there are none: 10 with 4 records becomes 3.
    index = std::min(index, recordCount() == 0 ? 0 : recordCount() - 1);
    if (index == currentRecord_)
        return;
    currentRecord_ = index;
    emit recordChanged();
}

void DesignerSession::setShowData(bool on)
{
    if (on == showData_)
        return;
    showData_ = on;
    emit recordChanged();
}

std::optional<DesignFieldLookup> DesignerSession::recordFields(std::size_t offset) const
{
    // offset counts columns after the current record: with current 2 and offset 1 it reads record
    // 3, and a record past the end gives nothing.
    const std::size_t record = currentRecord_ + offset;
    if (!showData_ || record >= recordCount())
        return std::nullopt;
    // The lookup captures the source pointer and the record index by value, so it must not outlive
    // records_. Field names match ignoring case, and the first match wins.
    const RecordSource* source = records_;
    return DesignFieldLookup([source, record](std::string_view name) -> std::optional<std::string> {
        for (std::size_t field = 0; field < source->fieldCount(); ++field)
            if (sameTextIgnoringCase(source->fieldName(field), name))
                return std::string(source->fieldText(record, field));
        return std::nullopt;
    });
}

std::vector<std::string> DesignerSession::fieldNames() const
{
    std::vector<std::string> names;
    if (records_)
        for (std::size_t field = 0; field < records_->fieldCount(); ++field)
            names.emplace_back(records_->fieldName(field));
    return names;
}

void DesignerSession::modelChanged(const ModelChange& change)
{
    // The selection follows renames and drops what left the report.
    bool selectionEdited = false;
    for (const ModelChange::Rename& rename : change.renamed)
        for (std::string& name : selection_)
            if (sameTextIgnoringCase(name, rename.from)) {
                name = rename.to;
                selectionEdited = true;
            }
    // After the renames, names no longer found in the report are dropped: deleting one of two
    // selected elements leaves the other selected.
    const auto gone = std::erase_if(selection_, [this](const std::string& name) { return !report_.findElement(name); });
    emit changed(change);
    // changed is emitted first, so listeners see the new model before the corrected selection is
    // announced.
    if (selectionEdited || gone > 0)
        emit selectionChanged();
}

} // namespace kestrova::report::ui
