/*
 * Loads, empties and hands out the design tables. Tables() is the single list behind both loading
 * and clearing, so a table left out of it would be neither filled nor emptied. Both loaders keep
 * one order: clear, parse the tables, derive the collection lists, and only then raise the done
 * flag.
 */
#include "game/data/Metadata.h"

#include "game/data/reader/CSVReader.h"

namespace game {
namespace {

bool initDone = false;
Ptr<IPlayerProgress> playerProgress;

/// The collection book is made of the item catalogue's category lists, so those come first.
void BuildDerivedLists() {
    Metadata::IngameItem.ParseCategory();
    Metadata::IngameItemCollection.SetCategoryItemList();
}

}  // namespace

Task<> Metadata::Init() {
    // Clearing also lowers the done flag, so a TableError during the load leaves InitDone false.
    Clear();
    Engine::AtShutdown([] {
        Clear();
        SetPlayerProgress(nullptr);
    });
    CSVReader::FishKey = CSVReader::BuildKey();
    for (BaseInfo& table : Tables()) {
        table.Parsing(CSVReader::Read(table.AssetName()));
        // Yielding after each table spreads the parsing over frames; meanwhile other code can see
        // some tables filled and others still empty.
        co_await NextFrame();
    }
    BuildDerivedLists();
    co_await NextFrame();
    initDone = true;
}

// Takes its rows from the caller and, unlike Init, registers no shutdown hook.
void Metadata::LoadNow(const RowSource& source) {
    Clear();
    for (BaseInfo& table : Tables()) table.Parsing(source(table.AssetName()));
    BuildDerivedLists();
    initDone = true;
}

void Metadata::Clear() {
    initDone = false;
    for (BaseInfo& table : Tables()) table.ClearDatas();
}

bool Metadata::InitDone() {
    return initDone;
}

std::vector<std::reference_wrapper<BaseInfo>> Metadata::Tables() {
    return {Define,
            IngameItem,
            IngameItemChest,
            IngameItemCollection,
            IngameItemDispose,
            IngameItemRecharge,
            IngameTabReward,
            IngameQuest,
            IngameQuestWave,
            IngameCooker,
            IngameItemSpecialMerge,
            Inventory,
            UserLevel,
            OutGameQuest,
            UserLevelPassGroup,
            CharacterPreset,
            Character,
            CutScene,
            AdjustEventToken,
            ServerErrorCode,
            ShopIAP,
            ShopItemChest,
            ShopItemDailyDeal,
            ShopItemDailyFree,
            ShopItemMagicCard,
            FortuneCookie,
            StampCoupon,
            World,
            DailyQuest,
            OutGameQuestWave,
            VideoBonus};
}

void Metadata::SetPlayerProgress(Ptr<IPlayerProgress> progress) {
    playerProgress = progress;
}

Ptr<IPlayerProgress> Metadata::PlayerProgress() {
    return playerProgress;
}

}  // namespace game
