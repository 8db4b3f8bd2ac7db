/*
 * Edits a grid cell with a frameless line edit. The edit's length comes from the width of the
 * field behind the cell's column. A validator tries converting each edit's text to code page 874.
 * When a keystroke is rejected, the reason from the last failed conversion appears as a tooltip
 * under the editor. Enter commits the data and closes the editor, but the key still reaches the
 * grid.
 */
#include "cp874_delegate.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "slide_table_model.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace kestrova {

namespace {

// Accepts text that code page 874 can hold and remembers why it last refused one.
class Cp874Validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        try {
            // The converted bytes are thrown away. Only whether the conversion throws decides the
            // state.
            utf8ToCp874(input.toStdString());
            // Clearing the reason on success stops a stale reason from showing on a later
            // rejection.
            refusal_.clear();
            return Acceptable;
        } catch (const ECodePageError& error) {
            refusal_ = QString::fromUtf8(error.what());
            return Invalid;
        }
    }

    const QString& refusal() const { return refusal_; }

private:
    // The reason is mutable because validate is const yet must record the reason.
    mutable QString refusal_;
};

} // namespace

QWidget* Cp874Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The column table is indexed by the cell's column, so the column must lie inside that table.
    const Field field = SlideTableModel::columns[static_cast<std::size_t>(index.column())].field;
    editor->setMaxLength(fieldInfo(field).width);
    auto* validator = new Cp874Validator(editor);
    editor->setValidator(validator);
    // The line edit also rejects input at its length limit. When the text was last accepted, the
    // reason is empty, and the check below shows nothing.
    connect(editor, &QLineEdit::inputRejected, editor, [editor, validator] {
        if (!validator->refusal().isEmpty())
            QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), validator->refusal(), editor);
    });
    return editor;
}

bool Cp874Delegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && object->isWidgetType()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* editor = static_cast<QWidget*>(object);
            // Data is committed before the editor closes, so the text reaches the model. NoHint
            // leaves moving to another cell to the grid.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace kestrova
