#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace game {

struct DailyQuestItem;

/// One event of the bus: `bus->OnLevelUp.Add(this, &Popup::Refresh)`, and later `bus->OnLevelUp.Remove(this)`.
template <class... Args>
class BusEvent : private Signal<Args...> {
public:
    using Signal<Args...>::Add;
    /// Undoes the receiver's latest Add. A destroyed receiver needs no Remove.
    void Remove(const Object* receiver) { this->RemoveLast(receiver); }

private:
    friend class EventDelegateManager;
    using Signal<Args...>::Raise;
};

/// The bus through which the player's state and the screens tell each other that something changed. Raising is
/// synchronous; an error in a handler ends the raise and reaches the raiser.
class EventDelegateManager : public Singleton<EventDelegateManager> {
public:
    using IngameTransitionEvent = BusEvent<bool>;
    using IapPurchasedEvent = BusEvent<const std::string&>;
    using RefreshRewardListEvent = BusEvent<>;
    using CurrencyChangedEvent = BusEvent<>;
    using OnEvent_Quest_DestroyQuestLarge = BusEvent<int>;
    using QuestDoneEvent = BusEvent<>;
    using RefreshRedDotEvent = BusEvent<>;
    using DailyMissionCountChangEvent = BusEvent<Shared<DailyQuestItem>>;
    using ItsNewDayEvent = BusEvent<>;
    using LevelUpRewardClaimedEvent = BusEvent<>;
    using LevelUpEvent = BusEvent<>;
    using InventoryActiveEvent = BusEvent<bool>;
    using PopupOpenedEvent = BusEvent<>;
    using PopupAllClosedEvent = BusEvent<>;

    /// True is the board view, false the world view.
    void IngameTransit(bool isIngame) const { OnIngameTransitionEvent.Raise(isIngame); }
    void IapPurchased(const std::string& productId) const { OnIapPurchased.Raise(productId); }
    void RefreshRewardList() const { OnRefreshRewardList.Raise(); }
    void RefreshCurrency() const { OnRefrechCurrencyEvent.Raise(); }
    void OnQuest_DestroyQuestLarge(int nQuestIndex) const { OnEventQuest_DestroyQuestLarge.Raise(nQuestIndex); }
    void QuestDone() const { OnQuestDoneEvent.Raise(); }
    void RefreshRedDot() const { OnRefreshRedDot.Raise(); }
    void DailyMissionCountChanged(Shared<DailyQuestItem> dailyQuestSaveData) const {
        OnDailyMissionChangedEvent.Raise(std::move(dailyQuestSaveData));
    }
    void DayChanged() const { OnItsNewDayEvent.Raise(); }
    void LevelUpRewardClaimed() const { OnLevelUpRewardClaimed.Raise(); }
    void LevelUp() const { OnLevelUp.Raise(); }
    void InventoryActive(bool active) const { OnInventoryActive.Raise(active); }
    void PopupOpened() const { OnPopupOpened.Raise(); }
    void PopupAllClosed() const { OnPopupAllClosed.Raise(); }

    IngameTransitionEvent OnIngameTransitionEvent;
    IapPurchasedEvent OnIapPurchased;
    RefreshRewardListEvent OnRefreshRewardList;
    CurrencyChangedEvent OnRefrechCurrencyEvent;
    OnEvent_Quest_DestroyQuestLarge OnEventQuest_DestroyQuestLarge;
    QuestDoneEvent OnQuestDoneEvent;
    RefreshRedDotEvent OnRefreshRedDot;
    DailyMissionCountChangEvent OnDailyMissionChangedEvent;
    ItsNewDayEvent OnItsNewDayEvent;
    LevelUpRewardClaimedEvent OnLevelUpRewardClaimed;
    LevelUpEvent OnLevelUp;
    InventoryActiveEvent OnInventoryActive;
    PopupOpenedEvent OnPopupOpened;
    PopupAllClosedEvent OnPopupAllClosed;
};

}  // namespace game
