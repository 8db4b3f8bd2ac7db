/*
 * Runs the slide table's cursor and its browse, edit and insert states over a RecordStore. Append,
 * insert and edit make the current record pending, setField writes into it, and post or cancel end
 * it. Each cursor move settles first: a pending record with an assigned field is posted, otherwise
 * it is discarded. Changes reach observers through notify; while a BulkUpdate exists they are
 * gathered, and the outermost one's destructor sends a single summary. Storing an ID also rewrites
 * CRC, ID1 and ID2.
 */
#include "qdata.h"

#include "check_digits.h"
#include "common/errors.h"

#include <algorithm>
#include <array>
#include <string>

namespace kestrova {

std::string_view QData::field(Field field) const
{
    return current_ ? records_[*current_].get(field) : std::string_view{};
}

void QData::addRecordAt(std::size_t row)
{
    // A row past the end is clamped, so the new record is appended.
    row = std::min(row, records_.size());
    // Kept so that cancel can put the cursor back where it was before the insert.
    currentBeforeInsert_ = current_;
    records_.insertEmpty(row);
    current_ = row;
    state_ = DataSetState::Insert;
    // A new record starts unmodified, so settling it untouched discards it.
    modified_ = false;
    eof_ = false;
    notify({TableChange::Kind::Inserted, row, 1});
}

void QData::append()
{
    settle();
    addRecordAt(records_.size());
}

void QData::insert()
{
    settle();
    addRecordAt(current_.value_or(0));
}

void QData::edit()
{
    if (state_ != DataSetState::Browse || !current_)
        return;
    // A copy rather than a view: set may move or overwrite the record's bytes, and cancel restores
    // from this copy.
    editBackup_ = std::string(records_[*current_].bytes());
    state_ = DataSetState::Edit;
    modified_ = false;
    notifyCursor();
}

void QData::requireEditing() const
{
    if (state_ == DataSetState::Browse)
        throw EDatabaseError("Dataset not in edit or insert mode");
}

void QData::setField(Field field, std::string_view text)
{
    requireEditing();
    // The text is cut to the field's width before storing, as RecordStore::set requires; a
    // 15-character ID keeps its first 11.
    records_.set(*current_, field, text.substr(0, fieldInfo(field).width));
    if (field == Field::ID)
        QDataIDValidate(records_[*current_].get(Field::ID));
    modified_ = true;
    notify({TableChange::Kind::Changed, *current_, 1});
}

void QData::QDataIDValidate(std::string_view newId)
{
    // The ID followed by its check digits, copied before the record changes (which may move the ID's bytes).
    // The halves are cut from it, so a short ID moves the split with it.
    const std::array<char, 3> crc = checkDigitsOf(newId);
    std::array<char, fieldInfo(Field::ID).width + 3> joined{};
    std::copy(newId.begin(), newId.end(), joined.begin());
    std::copy(crc.begin(), crc.end(), joined.begin() + static_cast<std::ptrdiff_t>(newId.size()));
    const std::string_view whole(joined.data(), newId.size() + crc.size());
    records_.set(*current_, Field::CRC, whole.substr(newId.size()));
    // With an 11-character ID, the 14 joined characters split into 0-6 for ID1 and 7-13 for ID2. A
    // 5-character ID gives 8 characters, so ID2 holds only the last check digit. With 4 or fewer
    // characters, ID2 is empty.
    records_.set(*current_, Field::ID1, whole.substr(0, 7));
    records_.set(*current_, Field::ID2, whole.size() > 7 ? whole.substr(7, 7) : std::string_view{});
}

void QData::post()
{
    requireEditing();
    state_ = DataSetState::Browse;
    editBackup_.reset();
    modified_ = false;
    notifyCursor();
}

void QData::cancel()
{
    if (state_ == DataSetState::Insert) {
        const std::size_t row = *current_;
        records_.erase(row);
        state_ = DataSetState::Browse;
        // From current row 3 of 5, an insert at row 3 followed by cancel erases row 3 and gives
        // min(3, 4) = 3. With no earlier cursor, the inserted row is used, clamped to the last
        // row.
        current_ = records_.empty() ? std::nullopt
                                    : std::optional(std::min(currentBeforeInsert_.value_or(row), records_.size() - 1));
        notify({TableChange::Kind::Removed, row, 1});
    } else if (state_ == DataSetState::Edit) {
        // editBackup_ is set whenever the Edit state is entered, since edit() is the only way in.
        records_.restore(*current_, *editBackup_);
        editBackup_.reset();
        state_ = DataSetState::Browse;
        notify({TableChange::Kind::Changed, *current_, 1});
    }
    modified_ = false;
}

void QData::settle()
{
    if (state_ == DataSetState::Browse)
        return;
    if (modified_)
        post();
    else
        cancel();
}

void QData::PostPendingEdit()
{
    if (state_ != DataSetState::Browse)
        post();
}

void QData::first()
{
    settle();
    current_ = records_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    eof_ = records_.empty();
    notifyCursor();
}

void QData::next()
{
    settle();
    // With no current record, or at the last one, only the end flag is set: the cursor stays and
    // no one is told.
    if (!current_ || *current_ + 1 >= records_.size()) {
        eof_ = true;
        return;
    }
    ++*current_;
    eof_ = false;
    notifyCursor();
}

void QData::moveTo(std::size_t row)
{
    settle();
    // A row out of range leaves the cursor as it was, though settling has already happened.
    if (row < records_.size()) {
        current_ = row;
        eof_ = false;
        notifyCursor();
    }
}

void QData::empty()
{
    settle();
    // Emptying an empty table sends no reset.
    if (records_.empty())
        return;
    records_.clear();
    current_.reset();
    eof_ = false;
    notify({TableChange::Kind::Reset});
}

void QData::deleteCurrent()
{
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (!current_)
        return;
    editBackup_.reset();
    state_ = DataSetState::Browse;
    modified_ = false;
    const std::size_t row = *current_;
    records_.erase(row);
    // The cursor stays at the same row index, now the next record, or moves to the new last row if
    // the last one went.
    current_ = records_.empty() ? std::nullopt : std::optional(std::min(row, records_.size() - 1));
    notify({TableChange::Kind::Removed, row, 1});
}

void QData::reserveForAppend(std::size_t additional, std::size_t charactersEach)
{
    records_.reserve(additional, SlideRecord::headerBytes + std::min(charactersEach, recordCharacters));
}

void QData::addObserver(QDataObserver* observer)
{
    observers_.push_back(observer);
}

void QData::removeObserver(QDataObserver* observer)
{
    std::erase(observers_, observer);
}

void QData::tellObservers(const TableChange& change)
{
    for (QDataObserver* observer : observers_)
        observer->tableChanged(change);
}

void QData::notifyCursor()
{
    // Cursor moves during a bulk update stay silent; its destructor reports the cursor once.
    if (bulkDepth_ > 0)
        return;
    for (QDataObserver* observer : observers_)
        observer->cursorChanged();
}

QData::BulkUpdate::BulkUpdate(QData& table) : table_(table)
{
    // Only the outermost BulkUpdate records the starting count; nested ones just deepen the count.
    if (table_.bulkDepth_++ == 0) {
        table_.bulkStartCount_ = table_.records_.size();
        table_.bulkChanged_ = false;
        table_.bulkOnlyAppended_ = true;
    }
}

QData::BulkUpdate::~BulkUpdate()
{
    // Inner destructors and bulks that changed nothing send no summary, not even a cursor change.
    if (--table_.bulkDepth_ > 0 || !table_.bulkChanged_)
        return;
    // An import reserves by an estimate of its lines; what it did not fill goes back.
    table_.records_.releaseUnusedRoom();
    const std::size_t start = table_.bulkStartCount_;
    const std::size_t count = table_.records_.size();
    // With 100 records and an import that appends 50, observers hear Inserted at 100, count 50. A
    // change or removal before row 100 turns the summary into a reset.
    if (table_.bulkOnlyAppended_ && count > start)
        table_.notify({TableChange::Kind::Inserted, start, count - start});
    else if (!table_.bulkOnlyAppended_)
        table_.notify({TableChange::Kind::Reset});
    table_.notifyCursor();
}

} // namespace kestrova
