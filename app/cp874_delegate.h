#pragma once

#include <QStyledItemDelegate>

namespace kestrova {

// Edits a cell of the slide grid with a line edit that takes no more characters than the field holds and
// refuses a character code page 874 cannot hold, showing the reason beside the cell.
class Cp874Delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Enter stores the cell at once; the key then goes on to the grid, which moves to the next cell.
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace kestrova
