/*
 * Switches the in-game scene between the board and the world. ChangeGameView sets the shared flag
 * IsIngame, then the board, its touches, the HUD and the music, and announces the change last.
 * Cutscenes and full-screen popups hide the HUD and the board without writing IsIngame, so the
 * flag still tells which view to bring back. Entering the world may also offer one daily popup.
 */
#include "game/ui/DataStack_InGame.h"
#include "game/board/BoardManage.h"
#include "game/orders/Quest_QuestManage.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataStackManager.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/data/GameDefine.h"
#include "game/online/ADManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/world/areas/AreaManager.h"

namespace game {
namespace {

/// Between the last order of this wave and the start of the next, the player stays at the board.
constexpr int kBoardBoundWave = 17;
constexpr int kRaisedBehaviourRate = 6;
constexpr double kBoardFadeSeconds = 0.2;

/// Only the picture lags behind: the board takes or refuses touches at once.
void FadeBoard(CanvasGroup& board, bool isOpen) {
    // The alpha is set outright first, so the fade covers its full range whatever value an earlier
    // one left behind.
    board.SetAlpha(isOpen ? 0 : 1);
    TweenFade(board, isOpen ? 1 : 0, kBoardFadeSeconds).SetEase(isOpen ? Ease::OutQuad : Ease::InQuad);
}

}  // namespace

Shared<DataStack_InGame> DataStack_InGame::Current() {
    const Ptr<DataStackManager> stack = DataStackManager::Instance();
    return stack ? stack->Find<DataStack_InGame>() : nullptr;
}

void DataStack_InGame::ChangeGameView(bool IsInGame) {
    // Until these three are entered a request is dropped, not kept: IsIngame stays as it was and
    // the caller has to ask again.
    if (!BoardManage) return;
    if (!Canvas_CommonUI) return;
    if (!QuestManage) return;
    if (!IsInGame && IsWorldViewRefused()) return;

    // Must be read before IsIngame is overwritten. Asking for the view that already shows skips
    // the count and the fade but applies all the rest again, which SetActiveInGameUI relies on.
    const bool isNewView = IsInGame != IsIngame;
    if (isNewView) ++_characterBehaviourUpdateRate;
    IsIngame = IsInGame;
    Input::SetMultiTouchEnabled(!IsInGame);
    SetBoardOpen(IsInGame);
    if (isNewView) FadeBoard(*BoardManage->_canvasGroup, IsInGame);
    SetBoardTouchable(IsInGame);
    IsInGame ? ShowBoardView() : ShowWorldView();
    // Comes last, so that listeners find the flag, the board and the HUD already in the new view.
    EventDelegateManager::Instance()->IngameTransit(IsIngame);
}

bool DataStack_InGame::IsWorldViewRefused() const {
    const Shared<UserData_Quest> orders = InfoManager::Instance()->Quest;
    // All three conditions must hold: in wave 17 with one order left, or in wave 18, the world can
    // be entered.
    return orders->GetQuestDataItem() && orders->GetCurrentQuestWaveIndex() == kBoardBoundWave &&
           orders->GetAllRemainQuestIndex().empty();
}

void DataStack_InGame::ShowBoardView() {
    QuestManage->UpdateRewardList();
    CommonUIManage->SetUIType(UIType::InGame);
    SoundManager::Instance()->Play("BGM_Board", SoundType::BGM);
    CheckIngameTutorial();
}

void DataStack_InGame::ShowWorldView() {
    CommonUIManage->SetUIType(UIType::OutGame);
    BoardManage->SetSelectNone();
    CheckForDailyReward();
    SoundManager::Instance()->Play("BGM_World_1", SoundType::BGM);
    UIManager::Instance()->DisableRegularHand();
}

void DataStack_InGame::SetBoardOpen(bool isOpen) {
    isOpen ? BoardManage->OpenBoard() : BoardManage->CloseBoard();
}

void DataStack_InGame::SetBoardTouchable(bool isTouchable) {
    for (const Ref<GraphicRaycaster>& raycaster : IngameRayCaster) raycaster->SetEnabled(isTouchable);
}

void DataStack_InGame::CheckIngameTutorial() {
    const Shared<UserData> user = InfoManager::Instance()->UserData;
    // Once the step or the whole tutorial is done, later visits to the board report nothing.
    if (user->IsIngameTutorialAllDone() || user->IsTutorialDone(TutorialType::StartIngame)) return;
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::StartIngame);
}

void DataStack_InGame::CheckForDailyReward() {
    if (AreaManager::Instance()->IsPlaying() || AreaManager::Instance()->LcokOtherAction()) return;
    OfferDailyPopup();
}

void DataStack_InGame::OfferDailyPopup() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    const bool isAttendanceDue = !player->DailyReward->IsAttendaceRewarded() &&
                                 player->Quest->GetCurrentQuestWaveIndex() >= GameDefine::open_questwave_attendance;
    // At most one popup opens, attendance first. When attendance is due but no ad is ready, the
    // starter package gets its turn instead.
    if (isAttendanceDue && ADManager::Instance()->IsAdReady())
        return CommonUIHelper::Instance()->OpenDailyRewardPopup();
    if (PopupStarterPackage::IsDue()) UIManager::Instance()->OpenStarterPackagePopup();
}

void DataStack_InGame::RaiseCharacterBehaviourRate() {
    // Overwrites the count instead of adding to it; the next real change of view makes it 7.
    _characterBehaviourUpdateRate = kRaisedBehaviourRate;
}

void DataStack_InGame::SetCommonUI_TouchLimit(bool IsTouch) {
    Canvas_CommonUI->GetComponent<GraphicRaycaster>()->SetEnabled(IsTouch);
}

void DataStack_InGame::SetActiveInGameUI(bool active) {
    Canvas_CommonUI->SetActive(active);
    // Passing the unchanged flag makes ChangeGameView restore the current view without a fade.
    active ? ChangeGameView(IsIngame) : SetBoardOpen(false);
}

void DataStack_InGame::SetFullSizePopup(bool IsFullSizePopup) {
    if (!Canvas_CommonUI) return;
    auto& hud = Canvas_CommonUI->GetOrAdd<CanvasGroup>();
    hud.SetAlpha(IsFullSizePopup ? 0 : 1);
    hud.SetInteractable(!IsFullSizePopup);
    // Opening a page shuts the board in either view; closing one reopens it only in the board
    // view, or the board would appear over the world.
    if (IsFullSizePopup || IsIngame) SetBoardOpen(!IsFullSizePopup);
    // The world must not show through the page while that fades in.
    if (IsFullSizePopup && IsIngame) FadeBoard(*BoardManage->_canvasGroup, false);
}

}  // namespace game
