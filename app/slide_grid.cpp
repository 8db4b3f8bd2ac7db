/*
 * A table view over the slide model with fixed-height rows, a tinted focused cell, a
 * code-page-aware delegate and its own keys. Focus and the table's current record follow each
 * other both ways. currentChanged moves the table to the focused row unless the model is relaying
 * a table change, and the model's currentRecordChanged moves the focus to the table's record.
 * Cursor moves skip the leading columns that take no focus. A watch on the application's focus
 * drops an untouched inserted record when the focus leaves the grid.
 */
#include "slide_grid.h"

#include "cp874_delegate.h"
#include "services.h"
#include "slide_table_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace kestrova {

namespace {

constexpr int firstColumn = SlideTableModel::firstEditableColumn;
// Six for the model's seven columns.
constexpr int lastColumn = static_cast<int>(SlideTableModel::columns.size()) - 1;
const QColor focusedCellColour(214, 226, 250);

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

SlideGrid::SlideGrid(SlideTableModel& model, FormServices& services, QWidget* parent)
    : QTableView(parent), model_(model), services_(services)
{
    setModel(&model_);
    setItemDelegate(new Cp874Delegate(this));
    for (int column = 0; column <= lastColumn; ++column)
        setColumnWidth(column, SlideTableModel::columns[static_cast<std::size_t>(column)].width);

    // One fixed height for every row: scrolling a long list then costs no work per row.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);

    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | SelectedClicked | AnyKeyPressed);
    // The focused cell is tinted, not inverted.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, focusedCellColour);
    // Focused text keeps the normal text colour so it stays readable on the light tint.
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    connect(&model_, &SlideTableModel::currentRecordChanged, this, &SlideGrid::followTable);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &SlideGrid::focusChanged);
}

SlideGrid::~SlideGrid()
{
    disconnect(focusWatch_);
}

void SlideGrid::focusColumn(int column)
{
    setFocus(Qt::ShortcutFocusReason);
    // With no focused cell there is no row to move within, so the grid only takes the focus.
    if (currentIndex().isValid())
        setCurrentIndex(currentIndex().siblingAtColumn(column));
}

void SlideGrid::commitEdit()
{
    // Only an open editor holds text to commit.
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The editor's text goes through the delegate into the model before the editor is removed.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool SlideGrid::contains(const QWidget* widget) const
{
    // isAncestorOf also covers the cell editors, which are children of the grid.
    return widget && (widget == this || isAncestorOf(widget));
}

// Called for every focus change in the application; only a move from the grid or its editors to
// another widget counts.
void SlideGrid::focusChanged(QWidget* old, QWidget* now)
{
    // A window losing the focus is not the focus leaving the grid.
    if (contains(old) && now && !contains(now))
        model_.cancelUnchangedInsert();
}

void SlideGrid::followTable(int row, bool added)
{
    // -1 means the table has no current record, so the focus stays where it is.
    if (row < 0)
        return;
    // A new record gets the focus on its first cell; otherwise the focused column stays.
    const int column = added ? firstColumn : std::max(currentIndex().column(), firstColumn);
    // The model marks itself as applying a table change around this signal, so currentChanged does
    // not move the table back.
    setCurrentIndex(model_.index(row, column));
}

void SlideGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // During a relayed change the view follows the table, so the table is not moved from here.
    if (!current.isValid() || model_.isApplyingTableChange())
        return;
    // A move onto ID or CRC is redirected to the previous column, or to the first editable one.
    // For example, leaving column 4 onto column 0 lands on column 4. That second setCurrentIndex
    // re-enters here and moves the table.
    if (current.column() < firstColumn) {
        const int column = previous.isValid() ? std::max(previous.column(), firstColumn) : firstColumn;
        setCurrentIndex(current.siblingAtColumn(column));
        return;
    }
    model_.moveToRow(current.row());
}

QModelIndex SlideGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int rows = model_.rowCount();
    // An empty table has no cell to move to.
    if (rows == 0)
        return {};
    // With no focused cell, any move lands on the first editable cell of the first row.
    if (!current.isValid())
        return model_.index(0, firstColumn);
    const int row = current.row();
    const int column = current.column();
    switch (cursorAction) {
    case MoveNext:
        // Goes right; max lifts a move from column 0 or 1 onto column 2. From the last column it
        // wraps to the next row's first editable cell, for example row 3 column 6 to row 4 column
        // 2. On the very last cell it stays.
        if (column < lastColumn)
            return current.siblingAtColumn(std::max(column + 1, firstColumn));
        return row + 1 < rows ? model_.index(row + 1, firstColumn) : current;
    case MovePrevious:
        if (column > firstColumn)
            return current.siblingAtColumn(column - 1);
        // Shift+Tab from the first editable cell goes to the last column of the row above.
        return row > 0 ? model_.index(row - 1, lastColumn) : current;
    default: {
        const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
        // Arrows and page keys use the view's own move, which is then pulled right off the columns
        // that take no focus.
        return moved.isValid() && moved.column() < firstColumn ? moved.siblingAtColumn(firstColumn) : moved;
    }
    }
}

void SlideGrid::moveToNextCell()
{
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
}

void SlideGrid::deleteFocusedRecord()
{
    // No focused cell, or a "No" answer, deletes nothing.
    if (!currentIndex().isValid() || !services_.confirm(QStringLiteral("Delete record?")))
        return;
    model_.table().deleteCurrent();
}

void SlideGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Only plain Insert adds a record; Insert with modifiers goes to the view as usual.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        model_.insertRecord();
    } else if (event->key() == Qt::Key_Delete && ctrl) {
        deleteFocusedRecord();
    } else if (isEnter(*event)) {
        // Enter moves to the next cell as Tab does instead of reaching the view's own handling.
        moveToNextCell();
    } else {
        QTableView::keyPressEvent(event);
    }
}

} // namespace kestrova
