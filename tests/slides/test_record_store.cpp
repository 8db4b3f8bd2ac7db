#include "slides/record_store.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace kestrova;

namespace {

using ModelRecord = std::array<std::string, fieldCount>;

void expectSame(const RecordStore& store, const std::vector<ModelRecord>& model, int step)
{
    ASSERT_EQ(store.size(), model.size()) << "step " << step;
    for (std::size_t row = 0; row < model.size(); ++row)
        for (std::size_t field = 0; field < fieldCount; ++field)
            ASSERT_EQ(store[row].get(static_cast<Field>(field)), model[row][field])
                << "step " << step << ", row " << row << ", field " << fieldInfos[field].name;
}

} // namespace

// Inserts, erases, edits that grow and shrink fields of the last record written and of earlier ones, restored
// records and enough moves to reclaim the space they leave: the store always reads as a plain model does.
TEST(RecordStore, ReadsBackWhateverWasStoredThroughInsertsEditsErasesAndCompaction)
{
    RecordStore store;
    std::vector<ModelRecord> model;
    std::vector<std::pair<std::string, ModelRecord>> backups;
    std::mt19937 random(20261213);
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int step = 0; step < 200'000; ++step) {
        const std::size_t action = below(10);
        if (model.empty() || action == 0) {
            const std::size_t row = below(model.size() + 1);
            store.insertEmpty(row);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(row), ModelRecord{});
        } else if (action == 1 && model.size() > 50) {
            const std::size_t row = below(model.size());
            store.erase(row);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(row));
        } else if (action == 2) {
            const std::size_t row = below(model.size());
            backups.emplace_back(std::string(store[row].bytes()), model[row]);
        } else if (action == 3 && !backups.empty()) {
            const std::size_t row = below(model.size());
            const auto& [bytes, record] = backups[below(backups.size())];
            store.restore(row, bytes);
            model[row] = record;
        } else {
            // Mostly the last rows, as an import fills them, sometimes any row, as the grid edits them.
            const std::size_t row = action < 8 ? model.size() - 1 : below(model.size());
            const auto field = static_cast<Field>(below(fieldCount));
            const std::string text(below(fieldInfo(field).width + 1), static_cast<char>('a' + below(26)));
            store.set(row, field, text);
            model[row][static_cast<std::size_t>(field)] = text;
        }
        if (step % 20'000 == 0)
            expectSame(store, model, step);
    }
    expectSame(store, model, -1);

    RecordStore moved(std::move(store));
    expectSame(moved, model, -2);
    moved.clear();
    EXPECT_TRUE(moved.empty());
}

TEST(RecordStore, ATextViewingTheStoreItselfIsCopiedBeforeTheStoreGrows)
{
    RecordStore store;
    store.insertEmpty(0);
    store.set(0, Field::NAME1, std::string(50, 'x'));
    for (std::size_t row = 1; row < 5000; ++row) {
        store.insertEmpty(row);
        // Names one record to another, as copying a cell does; the block moves as it grows.
        store.set(row, Field::NAME1, store[row - 1].get(Field::NAME1));
        store.set(row - 1, Field::HN, store[row].get(Field::NAME1).substr(0, 20));
    }
    for (std::size_t row = 0; row < 5000; ++row) {
        ASSERT_EQ(store[row].get(Field::NAME1), std::string(50, 'x')) << row;
        ASSERT_EQ(store[row].get(Field::HN), row + 1 < 5000 ? std::string(20, 'x') : "") << row;
    }
}

TEST(RecordStore, RoomReservedAndNotFilledIsGivenBack)
{
    RecordStore store;
    store.reserve(100'000, 100); // an estimate far above what comes
    ASSERT_GE(store.capacity(), 10'000'000u);
    for (std::size_t row = 0; row < 1000; ++row) {
        store.insertEmpty(row);
        store.set(row, Field::ID, std::to_string(row));
    }
    store.releaseUnusedRoom();
    EXPECT_LT(store.capacity(), 100'000u);
    for (std::size_t row = 0; row < 1000; ++row)
        ASSERT_EQ(store[row].get(Field::ID), std::to_string(row));
    store.insertEmpty(1000); // and it grows again as records come
    store.set(1000, Field::NAME1, "after");
    EXPECT_EQ(store[1000].get(Field::NAME1), "after");
}
