#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/core/Prelude.h"
#include "game/core/SingletonMono.h"
#include "game/player/enums/TutorialType.h"
#include "game/ui/CommonPopupType.h"

namespace game {

class CommonEnergyChargePopup;
class CommonPopupUIManage;
class DailyMissionPopup;
class DailyRewardPopup;
class DataStack_InGame;
class ItemObject_Description_PopupManage;
class OutGameQuestPopup;
class Quest_QuestWavePopup;
class RechargeCookerLevelUpPopup;
class ToastMessageManage;
class TutorialManage;
class UI_UserLevelUpRewardUnlockPopup;

/// Makes, keeps and opens the popups that the whole game shares, and relays calls to the tutorial overlay. The popups
/// are children of this object, so they outlive the scenes.
class CommonUIHelper : public SingletonMono<CommonUIHelper> {
public:
    /// Makes the hidden popups; a second call makes nothing twice. A missing template is logged and left out.
    void Init();
    /// The order-wave popup needs the scene, so it is set up here once it exists.
    void SetDataStack(Shared<DataStack_InGame> data);

    /// All texts but the footer are keys; the actions may be empty. Answers the popup's object, which is pooled.
    Ref<Node> OpenCommonPopup(CommonPopupType eCommonPopupButtonType, const std::string& strTitle,
                              const std::string& strDesc, const std::string& strButton_One,
                              const std::string& strButton_Second, bool IsCloseButtonActive, Action Action_One = {},
                              Action Action_Two = {}, Action onCloseAction = {}, const std::string& footer = {});
    /// By key; the count fills the text's placeholder.
    void OnCreateToastMessage(const std::string& strToastMessage);
    void OnCreateToastMessage(const std::string& strToastMessage, int nCount);
    /// A second call while it shows makes no second one.
    void OnCreateServerLoadingPopup();
    void OnDestroyServerLoadingPopup();
    /// The block takes every touch on the screen, above the popups.
    void BlockFullTouch(bool active);

    // Item information popups form a stack of which only the top is shown. A full stack drops its oldest.
    void OpenItemDescriptionPopup(int itemIndex);
    /// The one below comes back; when the last closes, a waiting tutorial step goes on.
    void CloseItemDescriptionPopup();
    /// The top one; empty when none is open.
    Ref<ItemObject_Description_PopupManage> GetOpenedItemDescriptionPopup() const;

    /// Only outside the tutorial, while an order remains and once energy has been explained.
    void OnCreateEnergyChargePopup();
    /// Only outside the tutorial.
    void ForceOpenEnergyPopup();
    /// Offers the golden ticket of that group of levels.
    void OnCreateLevelUpRewardUnlockPopup(int groupId);
    /// Presents a generator, tool or self-producer of a level that the player has just reached.
    void OnCreateIngameItemLevelUpPopup(int nItemIndex);
    Ref<Node> GetInGameItemLevelUpPopup() const;
    /// The popup is kept for the next time, so there is nothing to release.
    void OnDestroyIngameItemLevelUpPopup() {}
    /// Only after the introduction.
    void OnCreateRewardListCautionPopup(int nItemIndex);
    /// Always a new book, in place of the kept one.
    void OnCreateCollectionBook();
    /// Shows the kept book, brought up to date.
    void OnActiveCollectionBook();
    void OnDeActiveCollectionBook();
    /// Opens at the stamp coupon, which keeps the map from being dragged.
    void OpenDailyRewardPopup();
    void OpenOutGameQuestPopup();
    void CloseOutGameQuestPopup();
    /// Makes the popup, hidden, when there is none.
    Ref<OutGameQuestPopup> GetOutGameQuestPopup();
    /// Rebuilds the missions' list from the player's state.
    void InitDailyMissionPopup();
    void OpenDailyMissionPopup();
    /// The gift for the current wave of orders.
    void OpenQuestWavePopup();

    // The tutorial overlay, which the first start or report of a step makes.
    /// Shows the step; one that was showing comes back once the overlay is free again.
    void OnCreateTutorialPopup(TutorialType tutorialType);
    /// Whether the overlay shows.
    bool IsTutorialActive() const;
    /// Records the step as done and moves the overlay on along its chain.
    void OnCheckTutorialUserAction(TutorialType tutorialType);
    /// The shown step finds its target again, or waits out of sight, after the screen changed.
    void OnUpdateTutorialUserAction();
    /// Hides the overlay without finishing its step.
    void DisableTutorialPopup();
    /// Forgets the overlay; the next step makes a new one.
    void OnDestroyTutorialPopup() { TutorialPopup = nullptr; }
    /// -1 without an overlay.
    int GetCurrentTutorialIndex() const;
    /// Only while the overlay shows.
    void SetTutorialHandActive(bool active);

    Ref<TutorialManage> TutorialPopup;
    std::vector<Ref<ItemObject_Description_PopupManage>> ItemDescriptionPopups;
    Ref<CommonEnergyChargePopup> EnergyChargePopup;
    Ref<RechargeCookerLevelUpPopup> ItemLevelUpPopup;

private:
    Ref<Node> Make(const std::string& templateName);
    /// Fills an empty field with the T of a new instance; true when it did.
    template <class T>
    bool MakeMissing(Ref<T>& field, const std::string& templateName);
    /// The same, and switches the new one off.
    template <class T>
    void MakeHidden(Ref<T>& field, const std::string& templateName);
    Ref<CommonPopupUIManage> AddCommonPopup();
    Ref<CommonPopupUIManage> TakeFreeCommonPopup();
    void MakeItemDescriptionPopups();
    /// A popup that is not on the stack, or else the oldest, which leaves it.
    int TakeItemDescriptionEntry();
    void ShowTopItemDescription();
    Task<> ContinueTutorialAfterItemDescriptions();

    Ref<Node> m_pObject_CollectionBookPopup;
    Ref<Node> m_pObject_ServerLoadingPopup;
    Ref<DailyRewardPopup> _dailyRewardPopup;
    /// Positions in ItemDescriptionPopups, oldest first.
    std::deque<int> _itemDescriptionDeque;
    Ref<ToastMessageManage> _toastMsg;
    Ref<OutGameQuestPopup> _outGameQuestPopup;
    Ref<UI_UserLevelUpRewardUnlockPopup> _levelUpRewardUnlockPopup;
    Ref<DailyMissionPopup> _dailyMissionPopup;
    Ref<Quest_QuestWavePopup> _questWavePopup;
    std::vector<Ref<CommonPopupUIManage>> _commonPopups;
    Shared<DataStack_InGame> _dataStack;
    Ref<Node> _touchBlock;
};

}  // namespace game
