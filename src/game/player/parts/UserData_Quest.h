#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "game/core/Prelude.h"
#include "game/data/progress/IngameQuestInfo.h"
#include "game/player/enums/SlotColor.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/QuestDataItem.h"

namespace game {

/// The guests' orders: which wave runs, which orders are shown or queued, what they need, and their claim.
/// The claim and the waves are in UserData_Quest.cpp; what the orders need is in UserData_QuestNeeds.cpp.
class UserData_Quest : public StoredPart {
public:
    using QuestRows = std::vector<Ptr<const IngameQuestInfo::Info>>;

    explicit UserData_Quest(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(Shared<QuestDataItem> data);
    /// A new player's record: the orders of the first wave.
    void Init();

    /// Claims a shown order: blocks the board, sends the items flying to the card's two need images (the second may
    /// be empty) and pays. Returns false, changing nothing, when the order is not shown or items are missing.
    /// Otherwise the event that removes the card follows on a later frame, once every item has arrived.
    bool CompleteQuest(int questIndex, Ref<Node> firstQuestItem, Ref<Node> secondQuestItem);
    /// One flying item has reached the card.
    void CheckQuestItemMoveDone(int questIndex);
    /// Leaves a wave that has no order left, and opens the features that come with the new one.
    void SetNextQuestWave();
    /// At scene start: fills a wave that has no orders yet, and leaves a finished one that has no reward to claim.
    void CheckNewQuestData();
    /// Developer tool: completes the whole wave without taking items.
    void QuestClear_Cheat();
    /// Ends a claim for which no item could fly; once per frame.
    void Update();

    Shared<QuestDataItem> GetQuestDataItem() const { return questDataItem; }
    int GetCurrentQuestWaveIndex() const { return questDataItem->CurrentQuestWave; }
    int GetQuestWaveCompleteIndex() const { return questDataItem->LastCompleteQuestWave; }
    int GetCurrentQuestCompleteCount() const { return questDataItem->CurrentQuestCompleteCount; }
    /// The shown orders, then the queued ones.
    std::vector<int> GetAllRemainQuestIndex() const;
    std::vector<int> GetOnlyShowingQuestIndex() const { return questDataItem->RemainQuest; }
    bool IsQuestShowing(int questIndex) const;
    /// Whether the board and the inventory hold everything that the order needs.
    bool IsSupplied(const IngameQuestInfo::Info& quest) const;

    // What the shown orders need.
    QuestRows GetShowingQuestInfos() const;
    QuestRows GetQuestInfosNeedThisItem(int itemIndex) const;
    /// An order is listed once for each dish that it needs.
    QuestRows GetAllCookerQuests() const;
    /// Dish to count.
    const OrderedMap<int, int>& GetCookQuestItemIndexs() const { return _cookQuestItemIndexs; }
    /// Item to count.
    const OrderedMap<int, int>& GetQuestItemTable() const { return _questItemTable; }
    int GetNeedCountQuestItem(int itemIndex) const;
    /// The ingredient and the number of needed dishes that use it; (0, 0) when none does.
    std::pair<int, int> GetNeedIngredientInfo(int ingredientIdx) const;
    /// Every shown order, each with the needed items of all of them.
    OrderedMap<int, std::vector<int>> GetRemainQuestItemTable_ForSort() const;
    /// Whether an order needs a higher level of this item's chain.
    bool IsBubbleProbabilityUp(int nItemIndex) const;
    /// The first shown order that has a use for the item decides.
    SlotColor GetSlotColorType(int nItemIndex) const;

    // These rebuild the tables behind the queries above.
    void SetQuestCategoryLevelInfo();
    void CheckCookQuestItems();
    void RefreshQuestItemTable();

    Shared<QuestDataItem> questDataItem;

private:
    void RebuildNeeds();
    bool FillWave();
    void HandOverItems(int questIndex, int itemIndex, int count, Ref<Node> target);
    void PayGoldAndExp(const IngameQuestInfo::Info& quest);
    void CloseOrder(int questIndex);
    void FinishDelivery(int questIndex);
    void ShowNewWave();
    void OpenWaveFeatures();

    OrderedMap<std::string, int> _questCategoryByLevel;
    OrderedMap<int, int> _cookQuestItemIndexs;
    OrderedMap<int, int> _questItemTable;
    OrderedMap<int, int> _needIngredientsTable;
    /// Flights started by the running claim, and how many of them have arrived.
    int _questItemMoveCount = 0;
    int _compareQuestItemMoveCount = 0;
    /// The claimed order that has no flight to wait for; -1 for none.
    int m_questWithoutFlights = -1;
};

}  // namespace game
