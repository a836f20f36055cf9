// What the board suggests to an idle player: a cooking move, else a merge, else a generator.
#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/UIManager.h"

namespace game {

using namespace board_context;

namespace {

using Items = std::vector<Ref<Item>>;

// Slot indices of a suggested drag; -1 stands for no slot.
struct Move {
    int from = -1;
    int to = -1;
};

// Asked both when the hint timer is about to start and when a hint is due, since a popup can open
// in between.
bool IsBoardCovered() {
    return Popups().IsTutorialActive() || BackButtonManager::Instance()->PopupCount() > 0;
}

Vec3 CellPosition(int slotIndex) {
    return Board().GetSlotObject_bySlotIndex(slotIndex)->Position();
}

void ShowHand(Move move) {
    UIManager::Instance()->RotateRegularHand(Vec3(0));
    UIManager::Instance()->MoveRegularHandLoop(CellPosition(move.from), CellPosition(move.to));
}

/// The first ingredient that the first idle tool for this dish lacks, if it lies on the board.
std::optional<Move> MoveTowardsDish(int dish, const Items& items) {
    const int cookerIndex = Metadata::IngameCooker.GetCookerIndex_byResultIdx(dish);
    // Settles on one tool. If that tool cannot be helped, a second idle tool of the same kind is
    // not tried.
    const auto found = std::ranges::find_if(items, [=](const Ref<Item>& item) {
        const SlotDataItem& record = *item->SlotData();
        return record.CookerIndex == cookerIndex && record.IsUsable() && !IsCookingOrDone(record.UID);
    });
    if (found == items.end()) return std::nullopt;
    const SlotDataItem& tool = *(*found)->SlotData();
    for (const int ingredient : Metadata::IngameCooker.GetIngredientIndexs(dish)) {
        if (Cookers().IsCookerIngredientAlreadyExist(tool.UID, ingredient)) continue;
        const std::vector<int> slots = Records().GetExistQuestItemSlotIndexList(ingredient, 1);
        // The first missing ingredient decides. If a dish needs 5, 7 and 9 and the tool holds 5,
        // then 7 is looked for; if it is not on the board there is no move, even when 9 is.
        return slots.empty() ? std::nullopt : std::optional(Move{slots.front(), tool.SlotIndex});
    }
    return std::nullopt;
}

// Goes through the dishes in the order's own sequence and returns the first possible move. A dish
// already on the board in the wanted number is passed over: with 2 wanted and 2 present it needs
// no more cooking.
std::optional<Move> MoveTowardsOrder(const IngameQuestInfo::Info& order, const Items& items) {
    for (const auto& [dish, count] : order.need_items_info) {
        if (!Metadata::IngameCooker.IsCookItem(dish) || Records().GetExistQuestItemCount(dish) >= count) continue;
        if (const auto move = MoveTowardsDish(dish, items)) return move;
    }
    return std::nullopt;
}

/// The highest generator of the chain that a tap would work on.
Shared<SlotDataItem> BestIdleGenerator(const std::string& category, const Items& items) {
    Shared<SlotDataItem> best;
    for (const Ref<Item>& item : items) {
        const Shared<SlotDataItem> record = item->SlotData();
        // A cooldown of -1 means that none is running.
        const bool isIdle = record->RechargeIndex != -1 && record->RechargeCooltimeTicks == -1 && record->IsUsable();
        // On equal levels the earlier item stays, because only a higher level replaces it.
        if (isIdle && record->Category == category && (!best || record->Level > best->Level)) best = record;
    }
    return best;
}

// The slot test keeps an item from being paired with itself when one list is searched against
// itself. Whether the item has a next level is not asked here.
bool ArePartners(const SlotDataItem& one, const SlotDataItem& two) {
    return one.SlotIndex != two.SlotIndex && one.ItemIndex == two.ItemIndex && !one.IsInBubble() && !two.IsInBubble();
}

}  // namespace

// Creates both timers together, which is why the other methods test only the normal one before
// using either. Until this has run, RefreshIngameHint and StopAllHintTimer do nothing.
void BoardManage::InitHintTimer() {
    _normalHintTimer.emplace(TimeSpan::FromSeconds(GameDefine::ingametimehint_interval), [this] { CheckForHints(); });
    _tutorialHintTimer.emplace(TimeSpan::FromSeconds(GameDefine::ingametimehint_tutorial_merge_hint_interval),
                               [this] { ShowMergeHintHand(); });
}

// Clears every running hint before deciding what comes next, so a covered board is left without
// any. In early waves a waiting reward lights its button instead of starting the timer; otherwise
// the idle time is counted afresh.
void BoardManage::RefreshIngameHint() {
    if (!Scene().IsIngame || !_normalHintTimer) return;
    StopAllHintTimer();
    if (IsBoardCovered()) return;
    if (InfoManager::Instance()->RewardList->GetCurrentItemCount() > 0 &&
        Wave() <= GameDefine::ingamehint_reward_questwave)
        return Panels().SetRewardButtonHint(true);
    _normalHintTimer->Restart();
}

void BoardManage::StopAllHintTimer() {
    if (!_normalHintTimer) return;
    _normalHintTimer->Stop();
    _tutorialHintTimer->Stop();
    UIManager::Instance()->DisableRegularHand();
    Panels().SetRewardButtonHint(false);
}

// Tries the suggestions in order of priority. A merge pair is highlighted at once, while the hand
// that drags it appears only after the second timer, and only up to a certain quest wave.
void BoardManage::CheckForHints() {
    // The cooking check must stay last in this condition, because it shows the hand itself as soon
    // as it finds a move.
    if (!Scene().IsIngame || IsBoardCovered() || CheckAndShowCookingHint()) return;
    if (ShouldShowMergeHint()) {
        if (Wave() <= GameDefine::ingametimehint_tutorial_merge_hint_questwave) _tutorialHintTimer->Restart();
    } else if (!ShouldShowGenerateHint()) {
        // With nothing to suggest, a hand left from an earlier check is taken away.
        StopAllHintTimer();
    }
}

bool BoardManage::CheckAndShowCookingHint() {
    if (Wave() > GameDefine::ingametimehint_cooker_hint_questwave) return false;
    const Items items = RestingItems();
    std::optional<Move> latest;
    for (const auto& order : Orders().GetAllCookerQuests()) {
        // Each later order that offers a move replaces the earlier one, so the last such order is
        // the one shown.
        if (const auto move = MoveTowardsOrder(*order, items)) latest = move;
    }
    if (latest) ShowHand(*latest);
    return latest.has_value();
}

// Reads the grouped quest items that ShouldShowMergeHint has just rebuilt, so CheckForHints has to
// ask for the merge hint first.
bool BoardManage::ShouldShowGenerateHint() {
    const Items items = RestingItems();
    for (const auto& [category, wanted] : _refinedQuestItems) {
        for (const auto& item : wanted) {
            if (item->source_item_categories.empty()) continue;
            if (Records().GetExistQuestItemCount(item->key) >= Orders().GetNeedCountQuestItem(item->key)) continue;
            // Only the first source category is considered. If it has no idle generator, the
            // search goes on with the next wanted item.
            const Shared<SlotDataItem> generator = BestIdleGenerator(item->source_item_categories.front(), items);
            if (!generator) continue;
            UIManager::Instance()->RotateRegularHand(Vec3(0));
            UIManager::Instance()->PunchRegularHandLoop(CellPosition(generator->SlotIndex));
            return true;
        }
    }
    return false;
}

void BoardManage::ShowMergeHintHand() {
    // The pair was marked before the timer ran and its items may have moved since, so it is
    // checked again.
    if (!IsAnyMergables() || IsBoardCovered()) return;
    const int one = _mergeableOne->SlotIndex(), two = _mergeableTwo->SlotIndex();
    // The hand moves towards the dust. If the first item is dust in slot 12 and the second lies in
    // slot 20, it drags from 20 to 12.
    ShowHand(_mergeableOne->Record()->IsDust ? Move{two, one} : Move{one, two});
}

void BoardManage::RefineQuestItemList() {
    _refinedQuestItems = GroupOrderItems();
}

std::pair<Ref<Slot>, Ref<Slot>> BoardManage::GetMergables() const {
    std::vector<Shared<SlotDataItem>> records;
    for (const Ref<Item>& item : RestingItems()) records.push_back(item->SlotData());
    // Without a pair, the indices of a default MergePair go through the same lookup, and
    // FindMergeables reads a null first cell as no pair found.
    const MergePair pair = FindBestMergePair(records, _refinedQuestItems).value_or(MergePair());
    return {GetSlotObject_bySlotIndex(pair.one), GetSlotObject_bySlotIndex(pair.two)};
}

bool BoardManage::FindMergeables() {
    const auto [one, two] = GetMergables();
    // Called even when nothing was found, so that the previous highlight goes away.
    MarkPair(one, two);
    return static_cast<bool>(one);
}

bool BoardManage::ShouldShowMergeHint() {
    // The groups must be current before the search, since GetMergables passes them on to choose
    // the best pair.
    RefineQuestItemList();
    return FindMergeables();
}

// Takes the first pair it meets, without regard to the orders. Dust is tried first as candidate:
// with equal clean items in slots 3 and 5, and a dust item in slot 8 matching a clean one in slot
// 9, the pair is 8 and 9. Two dust items are refused, and if no pair is found the old one is
// forgotten.
void BoardManage::CalculateMergeAbleTwoObject() {
    const Items partners = RestingItems();
    Items dustFirst = partners;
    // The stable partition keeps the board order within the dust and within the rest.
    std::ranges::stable_partition(dustFirst, [](const Ref<Item>& item) { return item->SlotData()->IsDust; });
    for (const Ref<Item>& candidate : dustFirst) {
        for (const Ref<Item>& partner : partners) {
            const SlotDataItem &one = *candidate->SlotData(), &two = *partner->SlotData();
            if (ArePartners(one, two) && one.MergeIndex != -1 && !(one.IsDust && two.IsDust))
                return MarkPair(_slotTable.at(one.SlotIndex), _slotTable.at(two.SlotIndex));
        }
    }
    MarkPair(nullptr, nullptr);
}

// Tests the remembered pair against the board as it is now, so it turns false once an item has
// left or changed.
bool BoardManage::IsAnyMergables() const {
    return _mergeableOne && _mergeableTwo && _mergeableOne->FindChildItem() && _mergeableTwo->FindChildItem() &&
           ArePartners(*_mergeableOne->Record(), *_mergeableTwo->Record());
}

// Old highlights are reset before the new pair is stored. The cells may be null, and then nothing
// is highlighted.
void BoardManage::MarkPair(Ref<Slot> one, Ref<Slot> two) {
    StopMergeAbleTwoObject();
    _mergeableOne = std::move(one);
    _mergeableTwo = std::move(two);
    if (!IsAnyMergables()) return;
    _mergeableOne->FindChildItem()->SetMergeHint(true);
    _mergeableTwo->FindChildItem()->SetMergeHint(true);
}

void BoardManage::StopMergeAbleTwoObject() {
    // Resets every resting item, not just the remembered pair, because the marked items may by now
    // lie in other cells. The pair itself stays stored.
    for (const Ref<Item>& item : RestingItems()) item->SetMergeHintScaleDefault();
}

}  // namespace game
