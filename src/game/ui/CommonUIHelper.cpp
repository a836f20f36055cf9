/*
 * Creates the shared popups, toasts and touch block under its own node and opens them for the rest
 * of the game. Init makes most of them ahead of time and hidden; a few are made on first use.
 * Message popups come from a pool that grows when all are busy, while item descriptions use a
 * fixed set stacked through a deque of indices, with only the top one shown. Several item and
 * tutorial calls depend on each other: an active tutorial holds back descriptions and the energy
 * popup, and closing the last description may start the next tutorial.
 */
#include "game/ui/CommonUIHelper.h"

#include <algorithm>
#include "game/shop/collection/CollectionBookManage.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardUnlockPopup.h"

#include "game/board_panels/CommonEnergyChargePopup.h"
#include "game/board_panels/ItemObject_Description_PopupManage.h"
#include "game/board_panels/RechargeCookerLevelUpPopup.h"
#include "game/core/Debug.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestWavePopup.h"
#include "game/orders/missions/DailyMissionPopup.h"
#include "game/orders/tutorial/TutorialManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/popups/CommonPopupUIManage.h"
#include "game/ui/popups/CommonPopupUIManageWithImage.h"
#include "game/ui/popups/ToastMessageManage.h"
#include "game/world/quests/OutGameQuestPopup.h"

namespace game {
namespace {

constexpr size_t kPooledCommonPopups = 10;

}  // namespace

Ref<Node> CommonUIHelper::Make(const std::string& templateName) {
    return AddressableManager::Instance()->InstantiateAsync(templateName, GetNode(), true);
}

template <class T>
bool CommonUIHelper::MakeMissing(Ref<T>& field, const std::string& templateName) {
    // True means made by this very call, so callers can hang first-time setup on it. A field
    // already filled and a failed creation both give false.
    if (field) return false;
    const Ref<Node> made = Make(templateName);
    if (made) field = made->GetComponent<T>();
    return static_cast<bool>(field);
}

template <class T>
void CommonUIHelper::MakeHidden(Ref<T>& field, const std::string& templateName) {
    // Hides only what was just made, so a popup that already exists and may be open is left alone.
    if (MakeMissing(field, templateName)) field->GetNode().SetActive(false);
}

// Can run again: each step makes only what is missing, so a popup that failed to appear earlier
// gets another try.
void CommonUIHelper::Init() {
    MakeHidden(_toastMsg, "ToastMessage");
    if (ItemDescriptionPopups.empty()) MakeItemDescriptionPopups();
    MakeHidden(_outGameQuestPopup, "PopupOutGameQuest");
    MakeHidden(EnergyChargePopup, "EnergyPurchasePopup");
    MakeHidden(_levelUpRewardUnlockPopup, "Common_Levelup_Reward_Popup");
    MakeHidden(ItemLevelUpPopup, "RechargeCookerLevelup_Popup");
    MakeHidden(_dailyMissionPopup, "DailyQuestPopup");
    if (!_touchBlock) {
        _touchBlock = Make("TouchBlock");
        BlockFullTouch(false);
    }
    if (MakeMissing(_questWavePopup, "QuestWavePopup")) _questWavePopup->SetActive(false);
    // The condition does the work. It stops at the pool size or at the first failed creation,
    // which would otherwise repeat forever.
    while (_commonPopups.size() < kPooledCommonPopups && AddCommonPopup()) {
    }
    _dataStack = DataStack_InGame::Current();
}

void CommonUIHelper::SetDataStack(Shared<DataStack_InGame> data) {
    _dataStack = std::move(data);
    // The wave popup may have been made before this data arrived, so it is initialised again now.
    if (_questWavePopup) _questWavePopup->Init();
}

Ref<CommonPopupUIManage> CommonUIHelper::AddCommonPopup() {
    Ref<CommonPopupUIManage> popup;
    MakeHidden(popup, "Common_Popup");
    if (popup) _commonPopups.push_back(popup);
    return popup;
}

Ref<CommonPopupUIManage> CommonUIHelper::TakeFreeCommonPopup() {
    // Skips entries whose popup has been destroyed as well as those in use. If ten are open, an
    // eleventh is made and stays in the pool for later.
    const auto free = std::ranges::find_if(
        _commonPopups, [](const auto& popup) { return popup && !popup->GetNode().ActiveInHierarchy(); });
    return free != _commonPopups.end() ? *free : AddCommonPopup();
}

Ref<Node> CommonUIHelper::OpenCommonPopup(CommonPopupType eCommonPopupButtonType, const std::string& strTitle,
                                          const std::string& strDesc, const std::string& strButton_One,
                                          const std::string& strButton_Second, bool IsCloseButtonActive,
                                          Action Action_One, Action Action_Two, Action onCloseAction,
                                          const std::string& footer) {
    const Ref<CommonPopupUIManage> popup = TakeFreeCommonPopup();
    popup->SetCommonPopup(eCommonPopupButtonType, strTitle, strDesc, strButton_One, strButton_Second,
                          IsCloseButtonActive, footer);
    popup->SetActive(true);
    // A pooled popup still holds the actions of its last use. All three are replaced, even by
    // empty ones, so an old action cannot run for a new message.
    popup->m_Action_One = std::move(Action_One);
    popup->m_Action_Two = std::move(Action_Two);
    popup->OnCloseAction = std::move(onCloseAction);
    return popup->GetNode();
}

void CommonUIHelper::OnCreateToastMessage(const std::string& strToastMessage) {
    // There is one toast object, so a new message takes the place of one still showing.
    _toastMsg->Init(strToastMessage);
    _toastMsg->GetNode().SetActive(true);
}

void CommonUIHelper::OnCreateToastMessage(const std::string& strToastMessage, int nCount) {
    _toastMsg->Init(strToastMessage, nCount);
    _toastMsg->GetNode().SetActive(true);
}

void CommonUIHelper::OnCreateServerLoadingPopup() {
    // Repeated calls share one loading popup and are not counted; the first
    // OnDestroyServerLoadingPopup removes it for all of them.
    if (!m_pObject_ServerLoadingPopup) m_pObject_ServerLoadingPopup = Make("Loading_popup");
}

void CommonUIHelper::OnDestroyServerLoadingPopup() {
    // The field is emptied as the node is released, so the next request makes a new one.
    if (m_pObject_ServerLoadingPopup) Assets::ReleaseInstance(std::exchange(m_pObject_ServerLoadingPopup, nullptr));
}

void CommonUIHelper::BlockFullTouch(bool active) {
    if (_touchBlock) _touchBlock->SetActive(active);
}

void CommonUIHelper::MakeItemDescriptionPopups() {
    for (int i = 0; i < GameDefine::item_info_popup_max_stack; ++i) {
        Ref<ItemObject_Description_PopupManage> popup;
        MakeHidden(popup, "ItemObject_Description_Popup");
        // A failure ends the filling, which leaves a smaller but gapless set; the deque refers to
        // popups by their position in it.
        if (!popup) return;
        popup->Init();
        ItemDescriptionPopups.push_back(popup);
    }
}

// Prefers a popup that is not stacked and otherwise gives up the oldest. With three popups, a
// deque of 0, 2 yields 1; a deque of 0, 1, 2 yields 0 and keeps 1, 2, to which the caller adds 0
// on top. Needs at least one popup, which OpenItemDescriptionPopup checks.
int CommonUIHelper::TakeItemDescriptionEntry() {
    for (int entry = 0; entry < std::ssize(ItemDescriptionPopups); ++entry) {
        if (std::ranges::count(_itemDescriptionDeque, entry) == 0) return entry;
    }
    const int oldest = _itemDescriptionDeque.front();
    _itemDescriptionDeque.pop_front();
    return oldest;
}

void CommonUIHelper::OpenItemDescriptionPopup(int itemIndex) {
    if (IsTutorialActive()) return;
    if (ItemDescriptionPopups.empty()) return Debug::LogError("아이템 상세 팝업이 생성되지 않았습니다.");
    if (!_dataStack || !Metadata::IngameItem.GetInfo(itemIndex)) return;

    // The lower descriptions are hidden but stay in the deque, so closing the new one can bring
    // them back.
    for (const int i : _itemDescriptionDeque) ItemDescriptionPopups.at(i)->SetActive(false);
    // The entry must be in the deque before the next two calls, since both find their popup
    // through its back.
    _itemDescriptionDeque.push_back(TakeItemDescriptionEntry());
    ShowTopItemDescription();
    GetOpenedItemDescriptionPopup()->UpdateItemInfo(itemIndex);
}

void CommonUIHelper::CloseItemDescriptionPopup() {
    if (!_dataStack) return;
    // With 0, 1 stacked, 1 is removed and hidden and 0 is shown again. It still has its own item,
    // because an index never stands in the deque twice.
    if (const auto top = GetOpenedItemDescriptionPopup()) {
        _itemDescriptionDeque.pop_back();
        top->SetActive(false);
    }
    if (_itemDescriptionDeque.empty())
        ContinueTutorialAfterItemDescriptions().Forget();
    else
        ShowTopItemDescription();
}

void CommonUIHelper::ShowTopItemDescription() {
    // The popup may still be playing its closing clip from an earlier hide. SetActive would take
    // it for shown and do nothing, and the clip would then close it.
    GetOpenedItemDescriptionPopup()->FinishClosing();
    GetOpenedItemDescriptionPopup()->SetActive(true);
}

Ref<ItemObject_Description_PopupManage> CommonUIHelper::GetOpenedItemDescriptionPopup() const {
    if (_itemDescriptionDeque.empty()) return nullptr;
    return ItemDescriptionPopups.at(_itemDescriptionDeque.back());
}

Task<> CommonUIHelper::ContinueTutorialAfterItemDescriptions() {
    const auto isShown = [](const auto& popup) { return popup->GetNode().ActiveInHierarchy(); };
    // Emptying the deque does not end the closing clips, so the tutorial waits until the last
    // description has really gone.
    co_await WaitUntil([&] { return std::ranges::none_of(ItemDescriptionPopups, isShown); });
    if (InfoManager::Instance()->UserData->IsTutorialDue(TutorialType::GeneratorInfo2_2, TutorialType::GenerateItem3))
        OnCreateTutorialPopup(TutorialType::GenerateItem3);
}

void CommonUIHelper::OnCreateEnergyChargePopup() {
    const auto player = InfoManager::Instance();
    // Nothing opens once no quest remains or before the energy tutorial is done.
    // ForceOpenEnergyPopup skips these two conditions but still gives way to an active tutorial.
    if (player->Quest->GetAllRemainQuestIndex().empty()) return;
    if (player->UserData->IsTutorialDone(TutorialType::Energy)) ForceOpenEnergyPopup();
}

void CommonUIHelper::ForceOpenEnergyPopup() {
    if (IsTutorialActive()) return;
    // A closing popup counts as active, so without this the check below would turn the request
    // away.
    EnergyChargePopup->FinishClosing();
    // An open one would lose its buttons, which only the opening clip gives back.
    if (EnergyChargePopup->GetNode().ActiveInHierarchy()) return;
    EnergyChargePopup->SetActive(true);
    EnergyChargePopup->Init();
}

void CommonUIHelper::OnCreateLevelUpRewardUnlockPopup(int groupId) {
    _levelUpRewardUnlockPopup->GetNode().SetActive(true);
    _levelUpRewardUnlockPopup->Init(groupId);
}

void CommonUIHelper::OnCreateIngameItemLevelUpPopup(int nItemIndex) {
    // Ends a closing clip left from the previous level-up, which would otherwise make SetActive do
    // nothing.
    ItemLevelUpPopup->FinishClosing();
    ItemLevelUpPopup->SetActive(true);
    ItemLevelUpPopup->Init(nItemIndex);
}

Ref<Node> CommonUIHelper::GetInGameItemLevelUpPopup() const {
    if (ItemLevelUpPopup) return ItemLevelUpPopup->GetNode();
    return nullptr;
}

void CommonUIHelper::OnCreateRewardListCautionPopup(int nItemIndex) {
    if (!InfoManager::Instance()->UserData->IsIngameTutorialAllDone()) return;
    Ref<CommonPopupUIManageWithImage> popup;
    // The field is local and starts empty, so each call makes its own popup and none is kept for
    // reuse.
    if (!MakeMissing(popup, "RewardListCaution")) return;
    popup->Init(nItemIndex);
    popup->SetActive(true);
}

void CommonUIHelper::OnCreateCollectionBook() {
    // Replaces the whole book, so Init works on a new instance. OnActiveCollectionBook instead
    // keeps an existing one and only updates its items.
    if (m_pObject_CollectionBookPopup) Assets::ReleaseInstance(m_pObject_CollectionBookPopup);
    m_pObject_CollectionBookPopup = Make("Collectionbook");
    if (!m_pObject_CollectionBookPopup) return;
    m_pObject_CollectionBookPopup->GetComponent<CollectionBookManage>()->Init();
}

void CommonUIHelper::OnActiveCollectionBook() {
    if (!m_pObject_CollectionBookPopup) m_pObject_CollectionBookPopup = Make("Collectionbook");
    m_pObject_CollectionBookPopup->GetComponent<CollectionBookManage>()->UpdateItem();
    m_pObject_CollectionBookPopup->SetActive(true);
}

void CommonUIHelper::OnDeActiveCollectionBook() {
    if (m_pObject_CollectionBookPopup) m_pObject_CollectionBookPopup->SetActive(false);
}

void CommonUIHelper::OpenDailyRewardPopup() {
    MakeMissing(_dailyRewardPopup, "Canvas_DailyReward");
    _dailyRewardPopup->OpenStampCouponPopup();
}

Ref<OutGameQuestPopup> CommonUIHelper::GetOutGameQuestPopup() {
    // Covers a call that comes before Init or after the popup was destroyed; an existing one is
    // returned in whatever state it is.
    MakeHidden(_outGameQuestPopup, "PopupOutGameQuest");
    return _outGameQuestPopup;
}

void CommonUIHelper::OpenOutGameQuestPopup() {
    GetOutGameQuestPopup()->SetActive(true);
}

void CommonUIHelper::CloseOutGameQuestPopup() {
    if (_outGameQuestPopup) _outGameQuestPopup->SetActive(false);
}

void CommonUIHelper::InitDailyMissionPopup() {
    if (_dailyMissionPopup) _dailyMissionPopup->Init();
}

void CommonUIHelper::OpenDailyMissionPopup() {
    _dailyMissionPopup->SetActive(true);
}

void CommonUIHelper::OpenQuestWavePopup() {
    // Only a popup made just now needs Init here; an older one gets it from SetDataStack.
    if (MakeMissing(_questWavePopup, "QuestWavePopup")) _questWavePopup->Init();
    _questWavePopup->SetActive(true);
}

void CommonUIHelper::OnCreateTutorialPopup(TutorialType tutorialType) {
    MakeHidden(TutorialPopup, "Tutorial_Popup");
    TutorialPopup->SetTutorial(tutorialType);
}

bool CommonUIHelper::IsTutorialActive() const {
    // Looks at the node's own switch, so a tutorial whose parent is switched off still counts as
    // active.
    return TutorialPopup && TutorialPopup->GetNode().ActiveSelf();
}

void CommonUIHelper::OnCheckTutorialUserAction(TutorialType tutorialType) {
    // The action check makes the popup if need be, whereas the update, disable and hand calls
    // below do nothing without one.
    MakeHidden(TutorialPopup, "Tutorial_Popup");
    TutorialPopup->OnCheckAction(tutorialType);
}

void CommonUIHelper::OnUpdateTutorialUserAction() {
    if (TutorialPopup) TutorialPopup->UpdateTutorial();
}

void CommonUIHelper::DisableTutorialPopup() {
    if (TutorialPopup) TutorialPopup->GetNode().SetActive(false);
}

int CommonUIHelper::GetCurrentTutorialIndex() const {
    // The value -1 means that no tutorial popup exists yet.
    return TutorialPopup ? TutorialPopup->CurrentTutorialIndex() : -1;
}

void CommonUIHelper::SetTutorialHandActive(bool active) {
    if (TutorialPopup && TutorialPopup->IsActiveAndEnabled()) TutorialPopup->SetActiveHand(active);
}

}  // namespace game
