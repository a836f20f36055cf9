/*
 * Gives table tests the real game tables, a player whose progress they can set, and ways to alter
 * table data. TableTest loads the tables and registers its FakePlayer with Metadata, then undoes
 * both when the test ends. Tests change the player's fields directly, and change data through
 * Refill for one table or LoadWith for a complete load.
 */
#pragma once

#include <set>

#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RealTables.h"
#include "tools/pack_tables/TablePacker.h"

namespace game {

struct FakePlayer : IPlayerProgress {
    int Level() const override { return level; }
    bool IsGainedItem(int item) const override { return found.contains(item); }
    bool IsItemCollectionRewarded(int item) const override { return rewarded.contains(item); }
    int HighestGainedItem(const std::string& category) const override {
        int highest = -1;
        for (const int item : found) {
            // The set runs in ascending order, so the last match is the highest; without a match
            // the result stays -1. Each item in `found` must exist in IngameItem, since its row is
            // read without a check.
            if (Metadata::IngameItem.GetInfo(item)->category == category) highest = item;
        }
        return highest;
    }
    int CompletedWaveCount() const override { return completedWaves; }
    int CurrentWave() const override { return wave; }
    std::vector<int> OpenOrders() const override { return open; }
    std::vector<int> QueuedOrders() const override { return queued; }
    bool IsDailyDealOnSale(int item) const override { return onSale.contains(item); }
    void MarkDailyDealAsOrderItem(int slot) override { orderSlots.insert(slot); }

    int level = 1;
    int wave = 1;
    int completedWaves = 0;
    std::set<int> found, rewarded, onSale, orderSlots;
    std::vector<int> open, queued;
};

/// One cell to overwrite in the real tables, in the first row whose `keyColumn` holds `key`.
struct CellEdit {
    std::string table, key, column, value;
    std::string keyColumn = "idx";
};

/// The real tables and a player whose progress the test sets.
class TableTest : public EngineTest {
protected:
    TableTest() {
        LoadRealTables();
        Metadata::SetPlayerProgress(&player);
    }
    ~TableTest() override {
        // Metadata holds a plain pointer to `player`, so it has to let go before that member is
        // destroyed, which happens after this body.
        Metadata::SetPlayerProgress(nullptr);
        Metadata::Clear();
    }

    /// Replaces a table's rows. The CSV text needs no description row.
    static void Refill(BaseInfo& table, std::string_view csv) {
        std::vector<TableRow> rows = tools::ReadCsv(csv);
        // Other tables get an empty first row in place of their description row. Define and
        // ServerErrorCode have none, so their text is passed on as it is.
        if (&table != &Metadata::Define && &table != &Metadata::ServerErrorCode) rows.emplace(rows.begin());
        table.ClearDatas();
        table.Parsing(rows);
    }

    static void LoadWith(const CellEdit& edit) {
        Metadata::LoadNow([&](const std::string& table) {
            TableRows rows = RealRows(table);
            if (table != edit.table) return rows;
            const auto row =
                std::ranges::find(*rows, edit.key, [&](const TableRow& r) { return r.at(edit.keyColumn); });
            // With no matching row the index equals the row count and at() throws, as it does for
            // an unknown column. A mistyped edit therefore stops the test instead of loading
            // unchanged data.
            rows->at(row - rows->begin()).at(edit.column) = edit.value;
            return rows;
        });
        // GameDefine takes its values from the Define table, so this has to follow the load. It is
        // not reached when the load throws.
        GameDefine::SetDefineTableData();
    }

    FakePlayer player;
};

inline auto ThrowsTableError(const std::string& text) {
    return testing::ThrowsMessage<TableError>(testing::HasSubstr(text));
}

}  // namespace game
