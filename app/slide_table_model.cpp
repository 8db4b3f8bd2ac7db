/*
 * Adapts the observable slide table to Qt's item model. Reads convert the stored code page 874
 * text to QString on demand. Writes convert back, move the table to the edited row and put it in
 * edit state before setting the field. The table's change notices become the matching begin/end
 * row calls, with rows_ kept as the count the views know. Every change or cursor move is passed on
 * as currentRecordChanged while applyingTableChange_ is raised, so the grid follows instead of
 * steering. Inserts started here are tracked so that an untouched one can be cancelled.
 */
#include "slide_table_model.h"

#include "common/cp874.h"

#include <algorithm>

namespace kestrova {

namespace {

// Most texts are digits and Latin letters, which need no conversion; only Thai text goes through the table.
QString toQString(std::string_view cp874)
{
    // Bytes below 0x80 mean the same in Latin-1 and code page 874, so such text is read directly.
    const bool ascii =
        std::all_of(cp874.begin(), cp874.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(cp874.data(), static_cast<qsizetype>(cp874.size()));
    return QString::fromStdString(cp874ToUtf8(cp874));
}

} // namespace

// Columns 0 and 1 are read-only and the editable ones start at index 2, matching
// firstEditableColumn; the widths are the grid's column widths in pixels.
const std::array<SlideTableModel::Column, 7> SlideTableModel::columns = {{
    {Field::ID, "ID", 155, false},
    {Field::CRC, "CRC", 38, false},
    {Field::NAME1, "Firstname", 138, true},
    {Field::NAME2, "Lastname", 159, true},
    {Field::SPECIMENNO, "Specimen No.", 94, true},
    {Field::SPECIMEN, "Specimen", 92, true},
    {Field::HN, "HN", 128, true},
}};

SlideTableModel::SlideTableModel(QData& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(static_cast<int>(table.recordCount()))
{
    // The destructor unregisters, so the table must outlive the model.
    table_.addObserver(this);
}

SlideTableModel::~SlideTableModel()
{
    table_.removeObserver(this);
}

int SlideTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int SlideTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant SlideTableModel::data(const QModelIndex& index, int role) const
{
    // A long import repaints while it runs (its progress display), before the view hears of the new row count.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        static_cast<std::size_t>(index.row()) >= table_.recordCount())
        return {};
    const Field field = columns[static_cast<std::size_t>(index.column())].field;
    // The display and edit roles give the same text, so an editor opens on the shown value.
    return toQString(table_.record(static_cast<std::size_t>(index.row())).get(field));
}

QVariant SlideTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QString::fromLatin1(columns[static_cast<std::size_t>(section)].header);
}

Qt::ItemFlags SlideTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!columns[static_cast<std::size_t>(index.column())].editable)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool SlideTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !columns[static_cast<std::size_t>(index.column())].editable)
        return false;
    // Converting first means a character the code page cannot hold raises before the table moves
    // or enters edit state.
    const std::string text = utf8ToCp874(value.toString().toStdString());
    const Field field = columns[static_cast<std::size_t>(index.column())].field;
    // The edited row need not be the current one; moving settles any pending record first.
    moveToRow(index.row());
    // The row is read back from the table, because settling may remove a record and shift the
    // rows.
    const std::size_t row = *table_.current();
    // Closing an editor without a change stores nothing, so a record is not changed just by visiting it.
    if (table_.record(row).get(field) == text)
        return true;
    table_.edit();
    table_.setField(field, text);
    return true;
}

int SlideTableModel::currentRow() const
{
    return table_.current() ? static_cast<int>(*table_.current()) : -1;
}

void SlideTableModel::moveToRow(int row)
{
    // Negative rows, and the row that is already current, are ignored.
    if (row < 0 || currentRow() == row)
        return;
    moveTarget_ = static_cast<std::size_t>(row);
    table_.moveTo(*moveTarget_);
    // If settling removed a row before the target, tableChanged has lowered moveTarget_ (5 becomes
    // 4 when row 2 goes), and this second move reaches the shifted row.
    if (table_.current() != moveTarget_)
        table_.moveTo(*moveTarget_);
    moveTarget_.reset();
}

void SlideTableModel::insertRecord()
{
    // inserting_ keeps the insert's own notices from clearing untouchedInsert_, which is set only
    // once the insert has finished.
    inserting_ = true;
    table_.insert();
    inserting_ = false;
    untouchedInsert_ = true;
}

bool SlideTableModel::cancelUnchangedInsert()
{
    // Once the table has left insert state, the record stays.
    if (!untouchedInsert_ || table_.state() != DataSetState::Insert)
        return false;
    table_.cancel();
    return true;
}

void SlideTableModel::tableChanged(const TableChange& change)
{
    // A counter rather than a flag, so nested notices keep it raised until the outermost one ends.
    ++applyingTableChange_;
    if (!inserting_)
        untouchedInsert_ = false;
    const int first = static_cast<int>(change.first);
    const int count = static_cast<int>(change.count);
    switch (change.kind) {
    case TableChange::Kind::Inserted:
        beginInsertRows({}, first, first + count - 1);
        rows_ += count;
        endInsertRows();
        break;
    case TableChange::Kind::Removed:
        // Settling dropped a record before the row a move is headed for: that row moved up.
        if (moveTarget_ && change.first < *moveTarget_)
            *moveTarget_ -= std::min(change.count, *moveTarget_ - change.first);
        beginRemoveRows({}, first, first + count - 1);
        rows_ -= count;
        endRemoveRows();
        break;
    case TableChange::Kind::Changed:
        // Whole rows are repainted, every column.
        emit dataChanged(index(first, 0), index(first + count - 1, columnCount() - 1));
        break;
    case TableChange::Kind::Reset:
        beginResetModel();
        // A reset rereads the count from the table.
        rows_ = static_cast<int>(table_.recordCount());
        endResetModel();
        break;
    }
    // Sent after every kind of change so that the grid's focus follows the table's current record;
    // `added` is true only for inserts.
    emit currentRecordChanged(currentRow(), change.kind == TableChange::Kind::Inserted);
    --applyingTableChange_;
}

void SlideTableModel::cursorChanged()
{
    // Raised here too, so the focus move this causes in the grid does not move the table again.
    ++applyingTableChange_;
    emit currentRecordChanged(currentRow(), false);
    --applyingTableChange_;
}

} // namespace kestrova
