#pragma once

#include "report/commands/undo_stack.h"
#include "report/render/design_renderer.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {
class RecordSource;
class TppReport;
} // namespace kestrova::report

namespace kestrova::report::ui {

// What the designer's widgets share while one layout is open: the report and its undo history, the
// selection (element names, the first selected first), and the records shown. It owns no layout state of
// its own: every change goes through the undo stack, and its signals pass on what the stack reports.
class DesignerSession : public QObject, private ModelObserver {
    Q_OBJECT

public:
    // `records` may be null (no data); it must outlive the session.
    DesignerSession(TppReport& report, const RecordSource* records, QObject* parent = nullptr);
    ~DesignerSession() override;

    TppReport& report() { return report_; }
    const TppReport& report() const { return report_; }
    UndoStack& undoStack() { return undoStack_; }

    // Runs an edit; its error propagates and nothing changes then.
    void push(std::unique_ptr<EditCommand> command);
    // Runs an edit; an error is reported through errorRaised and false returned.
    bool tryPush(std::unique_ptr<EditCommand> command);

    const std::vector<std::string>& selection() const { return selection_; }
    bool isSelected(std::string_view name) const;
    void select(std::vector<std::string> names);
    // The selected elements that are still in the report, in selection order.
    std::vector<ReportElement*> selectedElements();

    // Records: the layout shows the current record in the detail band's first column and the ones after it in
    // the further columns. Without records, or with showData off, data-bound elements show their fields.
    const RecordSource* records() const { return records_; }
    std::size_t recordCount() const;
    std::size_t currentRecord() const { return currentRecord_; }
    void setCurrentRecord(std::size_t index);
    bool showData() const { return showData_; }
    void setShowData(bool on);
    // The field texts of the record `offset` places after the current one; nothing when there is none.
    std::optional<DesignFieldLookup> recordFields(std::size_t offset) const;
    // The pipeline's field names, for the inspector's data field list.
    std::vector<std::string> fieldNames() const;

signals:
    void changed(const kestrova::report::ModelChange& change);
    void selectionChanged();
    void recordChanged();
    void errorRaised(const QString& message);

private:
    void modelChanged(const ModelChange& change) override;

    TppReport& report_;
    UndoStack undoStack_;
    const RecordSource* records_;
    std::vector<std::string> selection_;
    std::size_t currentRecord_ = 0;
    bool showData_ = true;
};

} // namespace kestrova::report::ui
