#include <benchmark/benchmark.h>

#include "game/data/Metadata.h"
#include "tests/support/PlayerRun.h"
#include "tests/support/RealTables.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

/// Does all that the backend layer does before a request is queued.
struct BodyBuilder : OnlineListener {
    void UpdateSaveData(const std::vector<ServerSaveType>& parts) override {
        const auto player = InfoManager::Instance();
        for (const ServerSaveType part : parts) player->DataVersion->UpdateDataVersion(part);
        bytes += player->ServerDataManager->BuildUploadBody(parts).size();
    }

    size_t bytes = 0;
};

/// Every item found, the shop open, and no free place on the board or in the largest inventory.
void FillSave(InfoManager& player) {
    const std::vector<int> items = Metadata::IngameItem.infos.Keys();
    for (const int item : items) player.UserData->AddGainedItem(item);
    player.UserData->SetTutorialAllDone();
    player.Quest->questDataItem->CurrentQuestWave = GameDefine::open_questwave_dailyquest;
    player.ShopDataInit();
    player.Inventory->inventoryDataItem->OpenInventoryTableSlotIndex = Metadata::Inventory.infos.Keys();
    size_t next = 0;
    const auto nextItem = [&] { return items[next++ * 7 % items.size()]; };
    while (player.Inventory->IsRemainEmptyInventorySlot()) {
        player.Inventory->AddInventoryData_FromBoard(player.Board->ItemInfoToSlotDic(0, nextItem()));
    }
    for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot)
        player.Board->CreateSlotData_byCreateItem(slot, nextItem());
}

/// The saves and upload bodies of one tap on a generator, with the commit that ends its frame. The budget is 3 ms.
void GeneratorTapSave(benchmark::State& state) {
    LoadRealTables();
    const TempFolder folder;
    const auto uploads = std::make_shared<BodyBuilder>();
    const PlayerRun run(folder.Path(), {.Online = uploads});
    InfoManager& player = *InfoManager::Instance();
    FillSave(player);
    player.SetSaveSynced();

    for (auto _ : state) {
        player.DailyQuest->MakeNewMissionList();
        player.UserData->userDataItem->Energy = GameDefine::recharge_max_energy;
        ++player.Board->GetSlotData_byKey(0)->RechargeRemainCount;
        player.UserData->UseEnergy();
        player.Board->SaveData();
        platform::Services::Current().EndFrame();
    }
    state.counters["body_bytes"] = benchmark::Counter(uploads->bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GeneratorTapSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace game
