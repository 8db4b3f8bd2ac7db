#pragma once

#include <QTableView>

namespace kestrova {

class FormServices;
class SlideTableModel;

// The slide list grid. Tab and Enter move from cell to cell and on to the next row; ID and CRC take no focus;
// Insert adds a record at the focused row and Ctrl+Delete deletes the focused record after a confirmation;
// moving past the last row adds nothing; a record inserted here and left unchanged is dropped when the focus
// leaves the grid.
class SlideGrid : public QTableView {
public:
    SlideGrid(SlideTableModel& model, FormServices& services, QWidget* parent);
    ~SlideGrid() override;

    // Gives the grid the focus with `column` as its focused column.
    void focusColumn(int column);
    // Stores the text of a cell being edited in its record and closes the editor, as leaving the cell would.
    void commitEdit();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followTable(int row, bool added);
    void moveToNextCell();
    void deleteFocusedRecord();
    void focusChanged(QWidget* old, QWidget* now);
    bool contains(const QWidget* widget) const;

    SlideTableModel& model_;
    FormServices& services_;
    // Dropped before the grid comes apart: its own destruction moves the focus.
    QMetaObject::Connection focusWatch_;
};

} // namespace kestrova
