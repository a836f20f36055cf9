/*
 * Picks the next board move from a snapshot taken in the constructor. That first counts the free
 * cells and usable items, then walks the shown orders, setting items aside in spare_, giving tools
 * their dishes in dishByTool_ and listing the rest in missing_. NextMove then asks one plan after
 * another, and the first with a move wins; Wait answers when none has one. The plans only read
 * this shared state, so it must be complete before the first of them runs.
 */
#include "tests/play/autoplay/BoardPlanner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/board/rules/MergeType.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/core/Helper.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

using enum BoardMove::Kind;

constexpr int kCellCount = Helper::kBoardColumns * Helper::kBoardRows;
/// Presents stay wrapped until this many cells are free.
constexpr int kRoomToUnpack = 4;
/// A wand or a mirror is wasted on anything smaller.
constexpr int kLevelWorthMagic = 4;
/// Out of energy, it comes back when this much has recharged.
constexpr int kEnergyWorthComingBackFor = 40;

Ptr<InfoManager> Player() {
    return InfoManager::Instance();
}
Ptr<const IngameItemInfo::Info> Row(int itemIndex) {
    return Metadata::IngameItem.GetInfo(itemIndex);
}
Shared<CookerItem> CookOf(const SlotDataItem& tool) {
    return Player()->Cooker->GetCookerItemByUID(tool.UID);
}
std::vector<int> ContentsOf(const SlotDataItem& tool) {
    return Player()->Cooker->GetCookerIngredientData_byKey(tool.UID);
}
bool Has(const std::vector<int>& items, int item) {
    return std::ranges::count(items, item) > 0;
}

// Items of one category form a merge chain. Levels are ignored, since a low product can be merged
// up to the wanted one.
bool MakesChainOf(const std::vector<int>& products, int itemIndex) {
    return std::ranges::any_of(products,
                               [&](int product) { return Row(product)->category == Row(itemIndex)->category; });
}

// Extra charges cost no energy here, while ordinary ones need both a remaining charge and energy.
bool CanProduce(const SlotDataItem& generator) {
    return generator.ExtraRechargeCount > 0 ||
           (generator.RechargeRemainCount > 0 && Player()->UserData->CanUseEnergy());
}

// A tick value of -1 means that no cooldown is running.
bool IsResting(const SlotDataItem& source) {
    return source.RechargeCooltimeTicks != -1 || source.SelfRechargeCooltimeTicks != -1;
}

bool IsCooking(const SlotDataItem& tool) {
    return CookOf(tool) && CookOf(tool)->IsCooking();
}

// A chest with no opening time is not sealed, so Unpack may tap it at once without OpenChest.
bool IsSealedChest(const SlotDataItem& item) {
    return item.ChestIndex != -1 && item.ChestInfo.OpenedTimeTicks > 0 && !item.ChestOpened;
}

// A negative price means not for sale, while zero still allows discarding. For cookers and
// generators the bottom panel has the last word.
bool IsForSale(const SlotDataItem& item) {
    const auto row = Row(item.ItemIndex);
    if (!item.IsUsable() || row->sell_gold_price < 0) return false;
    return !Metadata::IngameItem.IsCookerOrGenerator(row->category) ||
           DataStack_InGame::Current()->BottomDescriptionManage->CanBeSold(row);
}

// Diagonals count: (2,3) and (3,4) are neighbours, (2,3) and (4,3) are not. A cell is not its own
// neighbour, as its distance is 0.
bool AreNeighbours(int slot, int other) {
    const glm::ivec2 distance = glm::abs(Helper::GetSlotXY(slot) - Helper::GetSlotXY(other));
    return std::max(distance.x, distance.y) == 1;
}

}  // namespace

BoardPlanner::BoardPlanner() {
    for (int slot = 0; slot < kCellCount; ++slot) {
        // Empty cells are kept too, so that an index into cells_ equals the slot number.
        const Cell cell = cells_.emplace_back(Player()->Board->GetSlotData_byKey(slot));
        if (cell->IsEmpty())
            ++freeCells_;
        else if (cell->IsUsable())
            ++spare_[cell->ItemIndex];
    }
    // This must follow the count above, because Want takes from spare_. Earlier orders get first
    // pick of the items.
    for (const auto& order : Player()->Quest->GetShowingQuestInfos()) {
        for (const auto& [item, count] : order->need_items_info) {
            for (int i = 0; i < count; ++i) Want(item);
        }
    }
}

// Finished items are used first, then recipes, then merging. With two spare and three wanted,
// spare_ falls to 0 and missing_ gets one entry; an item may be listed there several times.
void BoardPlanner::Want(int itemIndex) {
    if (SpareCount(itemIndex) > 0)
        --spare_[itemIndex];
    else if (Metadata::IngameCooker.IsCookItem(itemIndex))
        WantDish(itemIndex);
    else
        missing_.push_back(itemIndex);
}

void BoardPlanner::WantDish(int dish) {
    const std::vector<int>& ingredients = Metadata::IngameCooker.GetIngredientIndexs(dish);
    const Cell tool = Find([&](const SlotDataItem& item) {
        if (item.CookerIndex != Metadata::IngameCooker.GetCookerIndex_byResultIdx(dish)) return false;
        if (dishByTool_.contains(item.SlotIndex)) return false;
        // A tool that already has a result serves only that dish. Otherwise everything it holds
        // must belong to the recipe, which an empty tool meets as well.
        if (const auto cook = CookOf(item); cook && cook->ResultItemIndex > 0) return cook->ResultItemIndex == dish;
        return std::ranges::all_of(ContentsOf(item), [&](int held) { return Has(ingredients, held); });
    });
    // The tool is claimed before the ingredients are wanted. An ingredient may be a dish itself,
    // and its own search must not take the same tool.
    if (tool) dishByTool_[tool->SlotIndex] = dish;
    for (const int ingredient : ingredients) {
        // Without a tool the ingredients are still wanted, so they can be gathered in the
        // meantime.
        if (!tool || !Has(ContentsOf(*tool), ingredient)) Want(ingredient);
    }
}

int BoardPlanner::SpareCount(int itemIndex) const {
    const auto found = spare_.find(itemIndex);
    return found == spare_.end() ? 0 : found->second;
}

// The wanted level must be higher: for a missing level 5, a level 3 item of its category helps,
// another level 5 does not.
bool BoardPlanner::LeadsToMissing(const SlotDataItem& item) const {
    return std::ranges::any_of(missing_, [&](int wanted) {
        return Row(wanted)->category == item.Category && Row(wanted)->level > item.Level;
    });
}

bool BoardPlanner::IsInDemand(const SlotDataItem& source) const {
    if (source.RechargeIndex == -1 && source.SelfRechargeIndex == -1) return false;
    const auto row = Row(source.ItemIndex);
    const std::vector<int> products = source.RechargeIndex != -1 ? row->created_items() : row->self_created_items();
    return std::ranges::any_of(missing_, [&](int wanted) { return MakesChainOf(products, wanted); });
}

bool BoardPlanner::IsWorthUsing(const SlotDataItem& special, const SlotDataItem& target) const {
    const auto& table = Metadata::IngameItemSpecialMerge;
    if (!table.CanUseSpecialMerge(special.SpecialMergeIndex, target.ItemIndex)) return false;
    // Levelling up, cloning and splitting act on the target item itself, so it must not be set
    // aside for an order. The other actions only speed up or refill a tool or generator.
    const bool isSpare = SpareCount(target.ItemIndex) > 0;
    switch (MergeType{table.GetInfo(special.SpecialMergeIndex)->merge_action_type}) {
        using enum MergeType;
        case LevelUp:
        case Clone: return isSpare && target.Level >= kLevelWorthMagic && LeadsToMissing(target);
        case Split: return isSpare && Has(missing_, Row(target.ItemIndex)->splited_idx);
        case SkipRecharge: return IsResting(target) && IsInDemand(target);
        case SkipCooking: return IsCooking(target);
        case AddRecharge: return target.RechargeIndex != -1 && IsInDemand(target);
        default: return false;
    }
}

BoardPlanner::Cell BoardPlanner::Find(const std::function<bool(const SlotDataItem&)>& test) const {
    const auto found = std::ranges::find_if(
        cells_, [&](const Cell& cell) { return !cell->IsEmpty() && cell->IsUsable() && test(*cell); });
    return found == cells_.end() ? nullptr : *found;
}

BoardMove BoardPlanner::NextMove() const {
    // The order is the strategy. Cooking and merging come before anything that fills cells, new
    // items are produced only when nothing on the board can be used, and selling is the last
    // resort.
    for (const auto plan : {&BoardPlanner::Cook, &BoardPlanner::UseSpecialItem, &BoardPlanner::Merge,
                            &BoardPlanner::Collect, &BoardPlanner::Unpack, &BoardPlanner::Produce,
                            &BoardPlanner::ClearAroundSelfProducer, &BoardPlanner::MakeRoom}) {
        if (const Move move = std::invoke(plan, this)) return *move;
    }
    return Wait();
}

BoardPlanner::Move BoardPlanner::Cook() const {
    for (const Cell& tool : cells_) {
        if (tool->CookerIndex == -1 || !tool->IsUsable()) continue;
        const int slot = tool->SlotIndex;
        // A tool with a result is either tapped for the finished dish, which needs a free cell, or
        // left alone.
        if (const auto cook = CookOf(*tool); cook && cook->ResultItemIndex > 0) {
            if (cook->IsCookingDone && freeCells_ > 0) return BoardMove{Tap, slot};
            continue;
        }
        const std::vector<int> contents = ContentsOf(*tool);
        if (!dishByTool_.contains(slot)) {
            // Ingredients in a tool that no order has claimed block it. They are pulled out one
            // per move, each into a free cell.
            if (!contents.empty() && freeCells_ > 0) return BoardMove{PullIngredient, slot};
            continue;
        }
        // For a recipe of 1, 2 and 3 with 1 already inside, 2 and 3 are lacking, and the first
        // usable one found is dragged in. Cooking starts on a later move, once nothing is lacking.
        std::vector<int> lacking = Metadata::IngameCooker.GetIngredientIndexs(dishByTool_.at(slot));
        std::erase_if(lacking, [&](int item) { return Has(contents, item); });
        if (lacking.empty()) return BoardMove{StartCooking, slot};
        if (const Cell item = Find([&](const SlotDataItem& item) { return Has(lacking, item.ItemIndex); }))
            return BoardMove{Drag, item->SlotIndex, slot};
    }
    return {};
}

BoardPlanner::Move BoardPlanner::UseSpecialItem() const {
    for (const Cell& special : cells_) {
        if (special->SpecialMergeIndex == -1 || !special->IsUsable()) continue;
        if (const Cell target = Find([&](const SlotDataItem& item) { return IsWorthUsing(*special, item); }))
            return BoardMove{Drag, special->SlotIndex, target->SlotIndex};
    }
    return {};
}

BoardPlanner::Move BoardPlanner::Merge() const {
    Move best;
    std::pair bestRank{false, 0};
    for (const Cell& source : cells_) {
        // Spares are counted by item number, not by cell, so any cell with that item may be the
        // source while a spare is left.
        const int spare = SpareCount(source->ItemIndex);
        if (spare == 0 || !source->IsUsable() || source->MergeIndex == -1 || CookOf(*source) ||
            source->ChestIndex != -1)
            continue;
        for (const Cell& target : cells_) {
            if (target == source || target->ItemIndex != source->ItemIndex) continue;
            if (target->IsBox || target->IsLock || target->IsInBubble() || CookOf(*target)) continue;
            // Dust comes first: merging into it opens the boxes around.
            const std::pair rank{target->IsDust, source->Level};
            // Two ordinary cells use up two spares, a dusty target only one. Ranks compare dust
            // first and then level, so a dusty level 2 beats a clean level 7; on a tie the first
            // pair found stays.
            if ((spare < 2 && !target->IsDust) || rank <= bestRank) continue;
            bestRank = rank;
            best = BoardMove{Drag, source->SlotIndex, target->SlotIndex};
        }
    }
    return best;
}

BoardPlanner::Move BoardPlanner::Collect() const {
    if (const Cell reward = Find([](const SlotDataItem& item) { return item.TabRewardIndex != -1; }))
        return BoardMove{Tap, reward->SlotIndex};
    // Only one chest is opened at a time, so no other is started while one is in progress.
    if (Player()->Board->GetIsAlreadyChestOpenProcessIndex() != -1) return {};
    if (const Cell chest = Find(IsSealedChest)) return BoardMove{OpenChest, chest->SlotIndex};
    return {};
}

BoardPlanner::Move BoardPlanner::Unpack() const {
    // With nothing to produce from, the generator's parts must be among the presents.
    if (freeCells_ < (Produce() ? kRoomToUnpack : 1)) return {};
    const Cell parcel = Find([](const SlotDataItem& item) {
        if (item.DisposeIndex != -1) return Player()->UserData->CanUseEnergy();
        return item.ChestIndex != -1 && !IsSealedChest(item);
    });
    if (parcel) return BoardMove{Tap, parcel->SlotIndex};
    // Parcels on the board go first, then the reward list, then the inventory.
    if (Player()->RewardList->GetCurrentItemCount() > 0) return BoardMove{TakeReward};
    if (!Player()->Inventory->GetItemIndexList().empty()) return BoardMove{Retrieve};
    return {};
}

BoardPlanner::Move BoardPlanner::Produce() const {
    if (freeCells_ == 0) return {};
    // The outer loop runs over the missing items, so the most urgent one that a generator can work
    // towards decides, not the first generator on the board.
    for (const int wanted : missing_) {
        const Cell generator = Find([&](const SlotDataItem& item) {
            return item.RechargeIndex != -1 && CanProduce(item) &&
                   MakesChainOf(Row(item.ItemIndex)->created_items(), wanted);
        });
        if (generator) return BoardMove{Tap, generator->SlotIndex};
    }
    return {};
}

BoardPlanner::Move BoardPlanner::ClearAroundSelfProducer() const {
    const Cell hive = Find([&](const SlotDataItem& item) { return item.SelfRechargeIndex != -1 && IsInDemand(item); });
    if (!hive || freeCells_ == 0) return {};
    // One empty cell beside the self-producer is enough for its products, and then nothing needs
    // to move.
    for (int slot = 0; slot < kCellCount; ++slot) {
        if (cells_.at(slot)->IsEmpty() && AreNeighbours(slot, hive->SlotIndex)) return {};
    }
    const Cell neighbour =
        Find([&](const SlotDataItem& item) { return AreNeighbours(item.SlotIndex, hive->SlotIndex); });
    // As no neighbour is empty, the empty slot lies further off and moving a neighbour there opens
    // a gap. If no neighbour can be moved, the producer itself goes.
    return BoardMove{Drag, (neighbour ? neighbour : hive)->SlotIndex, Player()->Board->FindEmptySlotIndex()};
}

BoardPlanner::Move BoardPlanner::MakeRoom() const {
    if (freeCells_ > 0 || Player()->Quest->GetCurrentQuestWaveIndex() < GameDefine::open_questwave_sell) return {};
    Move best;
    std::tuple<bool, bool, int> lowestWorth;
    for (const Cell& item : cells_) {
        if (item->IsEmpty() || !IsForSale(*item)) continue;
        // False sorts before true, so unclaimed items go before claimed ones, then those that lead
        // to nothing missing, then the lowest level. A spare level 3 without use is sold before a
        // spare level 1 that can still be merged up.
        const std::tuple worth{SpareCount(item->ItemIndex) == 0, LeadsToMissing(*item), item->Level};
        if (best && worth >= lowestWorth) continue;
        lowestWorth = worth;
        best = BoardMove{Sell, item->SlotIndex};
    }
    return best;
}

BoardMove BoardPlanner::Wait() const {
    const Cell generator = Find([&](const SlotDataItem& item) { return item.RechargeIndex != -1 && IsInDemand(item); });
    // Out of energy is worth a long sleep only when a generator is in demand. At 60 seconds per
    // energy, 40 energy would make 40 minutes.
    if (generator && !Player()->UserData->CanUseEnergy()) {
        // The first tap without energy brings a free refill.
        if (!Player()->UserData->IsTutorialDone(TutorialType::Energy)) return {Tap, generator->SlotIndex};
        return {.kind = WaitForEnergy,
                .time = TimeSpan::FromSeconds(kEnergyWorthComingBackFor * GameDefine::recharge_sec_per_energy)};
    }

    const DateTime now = DateTime::Now();
    // Ten minutes is the upper limit, and also the answer when nothing on the board is running.
    BoardMove shortest{.time = TimeSpan::FromMinutes(10)};
    for (const Cell& item : cells_) {
        int64_t end = IsCooking(*item) ? CookOf(*item)->CookerCompleteTimeTick : -1;
        if (item->IsUsable() && IsInDemand(*item))
            end = std::max(item->RechargeCooltimeTicks, item->SelfRechargeCooltimeTicks);
        if (end != -1 && DateTime(end) - now < shortest.time)
            shortest = {.slot = item->SlotIndex, .time = std::max(DateTime(end) - now, TimeSpan())};
    }
    return shortest;
}

std::string BoardPlanner::Describe() const {
    std::string text;
    for (size_t slot = 0; slot < cells_.size(); ++slot) {
        const SlotDataItem& item = *cells_[slot];
        // Only the first matching mark is shown, so a locked box prints L. Item 105 under dust
        // appears as 105d, padded to the column width.
        const char mark = item.IsLock ? 'L' : item.IsBox ? 'B' : item.IsDust ? 'd' : item.IsInBubble() ? 'o' : ' ';
        text += fmt::format("{:>7}{}", item.IsEmpty() ? "." : std::to_string(item.ItemIndex), mark);
        if ((slot + 1) % Helper::kBoardColumns == 0) text += '\n';
    }
    return text + fmt::format("Missing: {}\n", missing_);
}

}  // namespace game
