#pragma once

#include "record_store.h"
#include "slide_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

enum class DataSetState { Browse, Edit, Insert };

// A change to the records, as the grid needs to hear of it.
struct TableChange {
    enum class Kind { Inserted, Removed, Changed, Reset };
    Kind kind;
    std::size_t first = 0;
    std::size_t count = 0;
};

class QDataObserver {
public:
    virtual ~QDataObserver() = default;
    virtual void tableChanged(const TableChange& change) = 0;
    // The current record or the state moved; nothing was stored or removed.
    virtual void cursorChanged() {}
};

// The slide record table: an in-memory list of records with a current record and the states browse, edit and
// insert. A new or changed record stays pending until it is posted; "settling" posts it when a field was
// assigned since it became pending and discards it otherwise. Assigning ID derives CRC, ID1 and ID2.
class QData {
public:
    DataSetState state() const { return state_; }
    // Records as the grid shows them, a pending new record included.
    std::size_t recordCount() const { return records_.size(); }
    bool isEmpty() const { return records_.empty(); }
    std::optional<std::size_t> current() const { return current_; }
    // Set by next() at the last record and by first() on an empty table.
    bool eof() const { return eof_; }

    // Valid until the table changes.
    SlideRecord record(std::size_t row) const { return records_[row]; }
    // A field of the current record; the empty text when there is none.
    std::string_view field(Field field) const;

    // Settles, adds an empty record at the end and makes it current; state insert.
    void append();
    // Settles, adds an empty record at the current row (at the start of an empty table); state insert.
    void insert();
    // Begins changing the current record; state edit. Does nothing unless in browse with a current record.
    void edit();
    // Cuts the text to the field's width and stores it in the pending record; raises
    // "Dataset not in edit or insert mode" in browse.
    void setField(Field field, std::string_view text);
    // Stores the pending record; raises "Dataset not in edit or insert mode" in browse.
    void post();
    // Drops the pending change: a new record goes, an edited one gets its old content back.
    void cancel();
    // Posts when in edit or insert; otherwise nothing.
    void PostPendingEdit();

    void first();
    void next();
    // Settles, then makes `row` current.
    void moveTo(std::size_t row);
    // Settles, then removes every record.
    void empty();
    // A pending new record is discarded; otherwise the current record is deleted, a pending edit of it lost.
    void deleteCurrent();

    // The characters of a record with only an ID: the ID, its check digits and the halves.
    static constexpr std::size_t idRecordCharacters = fieldInfo(Field::ID).width + fieldInfo(Field::CRC).width +
                                                      fieldInfo(Field::ID1).width + fieldInfo(Field::ID2).width;
    // Makes room for `additional` more records of about `charactersEach` characters at once, about to be
    // appended, so that a long run neither copies the list as it grows nor waits for fresh memory.
    void reserveForAppend(std::size_t additional, std::size_t charactersEach = idRecordCharacters);

    void addObserver(QDataObserver* observer);
    void removeObserver(QDataObserver* observer);

    // While one exists, observers hear nothing; at its end they hear one summary of what happened
    // (a single insertion when only records at the end were added, otherwise a reset).
    class BulkUpdate {
    public:
        explicit BulkUpdate(QData& table);
        ~BulkUpdate();
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;

    private:
        QData& table_;
    };

private:
    void settle();
    // Derives CRC, ID1 and ID2 of the pending record from its new ID, which may be a view of the record.
    void QDataIDValidate(std::string_view newId);
    void requireEditing() const;
    // Inline, since a long import or run reports every field it assigns while observers hear nothing.
    void notify(const TableChange& change)
    {
        if (bulkDepth_ == 0) {
            tellObservers(change);
            return;
        }
        bulkChanged_ = true;
        const bool atEnd = change.first >= bulkStartCount_;
        const bool appendLike = change.kind == TableChange::Kind::Inserted || change.kind == TableChange::Kind::Changed;
        bulkOnlyAppended_ = bulkOnlyAppended_ && atEnd && appendLike;
    }
    void tellObservers(const TableChange& change);
    void notifyCursor();
    void addRecordAt(std::size_t row);

    RecordStore records_;
    std::optional<std::size_t> current_;
    std::optional<std::size_t> currentBeforeInsert_;
    std::optional<std::string> editBackup_; // the bytes of the record being edited, as they were
    DataSetState state_ = DataSetState::Browse;
    bool modified_ = false;
    bool eof_ = false;

    std::vector<QDataObserver*> observers_;
    int bulkDepth_ = 0;
    std::size_t bulkStartCount_ = 0;
    bool bulkChanged_ = false;
    bool bulkOnlyAppended_ = true;
};

} // namespace kestrova
