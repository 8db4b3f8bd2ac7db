#pragma once

#include "slides/qdata.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>

namespace kestrova {

// The grid's view of the slide table: it reads the records in place (nothing is copied, so a list of a million
// records costs nothing extra) and hears of every change from the table. The table is the one place of truth
// for the current record; edits go through its states (edit, assign, post when the row changes).
class SlideTableModel final : public QAbstractTableModel, private QDataObserver {
    Q_OBJECT

public:
    struct Column {
        Field field;
        const char* header;
        int width;
        bool editable; // an editable column also takes the focus
    };
    static const std::array<Column, 7> columns;
    static constexpr int firstEditableColumn = 2;

    explicit SlideTableModel(QData& table, QObject* parent = nullptr);
    ~SlideTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores the text in code page 874; raises ECodePageError for a character the code page cannot hold.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QData& table() { return table_; }
    // Makes `row` the table's current record, settling a pending one first.
    void moveToRow(int row);
    // Adds an empty record at the current row; state insert.
    void insertRecord();
    // Drops a record inserted here that nothing has been typed into yet; true when one was dropped.
    bool cancelUnchangedInsert();
    // True while the model passes on a change of the table; the view then follows the table, not the reverse.
    bool isApplyingTableChange() const { return applyingTableChange_ > 0; }

signals:
    // The table's current record moved (or there is none: -1); `added` when it is a record just added.
    void currentRecordChanged(int row, bool added);

private:
    void tableChanged(const TableChange& change) override;
    void cursorChanged() override;
    int currentRow() const;

    QData& table_;
    // The row count the views know of: it changes between the begin and end of each notice, as views expect.
    int rows_;
    int applyingTableChange_ = 0;
    // A record inserted from the grid and not yet changed by anything.
    bool untouchedInsert_ = false;
    bool inserting_ = false;
    // The row a move is headed for, kept in step when settling removes a row before it.
    std::optional<std::size_t> moveTarget_;
};

} // namespace kestrova
